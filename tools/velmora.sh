#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, and then runs the application ("run")
# or every test ("test"). Once everything is installed it needs neither root nor the network.
# "pasta" only prepares (or repairs) the configuration folder's rights, as root.
# "faltam" lists the packages that are not installed (exit status 1 when there is one).
# "formato" checks that every C++ source (and key-row file) is laid out as .clang-format says.
# "fuzz-edicao" builds the report editor's fuzz target with clang and runs it a bounded number of times.
set -euo pipefail
cd "$(dirname "$0")/.."

PACOTES=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev qt6-5compat-dev libquazip1-qt6-dev
  libhunspell-dev hunspell-pt-br libmhash-dev libssl-dev libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-dejavu-core locales libxml2-utils fonts-crosextra-carlito poppler-utils strace clang-format
  qt6-translations-l10n adwaita-icon-theme libreoffice-writer-nogui)
PACOTES+=(libarchive-dev dpkg-dev binutils openssl valgrind)
# The fuzz targets: clang with libFuzzer and the sanitizers' runtime.
PACOTES+=(clang libclang-rt-14-dev)

pacotes_que_faltam() {
  for p in "${PACOTES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

instalar() {
  local faltam
  mapfile -t faltam < <(pacotes_que_faltam)
  if [ ${#faltam[@]} -gt 0 ]; then
    if [ "$(id -u)" -ne 0 ]; then
      echo "Faltam pacotes: ${faltam[*]}" >&2
      echo "Instale-os como root (bash tools/velmora.sh run, ou apt-get install) e tente de novo." >&2
      exit 1
    fi
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq "${faltam[@]}"
  fi
  # The number-format tests also run under the Brazilian locale.
  # (grep reads the whole list: with -q it could stop early and fail the pipeline.)
  if [ "$(id -u)" -eq 0 ] && ! locale -a 2>/dev/null | grep -i '^pt_BR.utf8$' >/dev/null; then
    sed -i 's/^# *pt_BR.UTF-8/pt_BR.UTF-8/' /etc/locale.gen 2>/dev/null || true
    grep -q '^pt_BR.UTF-8' /etc/locale.gen 2>/dev/null || echo 'pt_BR.UTF-8 UTF-8' >> /etc/locale.gen
    locale-gen >/dev/null 2>&1 || true
  fi
}

# The configuration folder is shared by the program's users through the group "velmora"
# (VELMORA_GRUPO names another): set-group-ID (everything made inside belongs to that group),
# group-writable, closed to others. Its "Retorno", where every account hands reports back to the
# RIS, and its "Backup", where every account keeps the backups of its reports, are root's and also
# sticky: each pair and each day folder of backups stays the account's that wrote it, and the group
# reads it; a day folder of backups is written by its owner alone.
# A folder left by an older setup (root's alone, a "Retorno" only the group could read, a "Backup"
# of an account or day folders the group could write, each with every account's backups of that
# day) is brought to the same rights, each day folder left with one account's backups.
# Any member may also rename any entry, so the rights follow what an entry is and whose it is,
# never its name: an account's entry is never opened wider, and whatever is in a sticky folder
# (root's "Retorno" and "Backup" under any name) stays its owner's.
# Any member of the group may swap a name in the folder for a link at any moment, so the rights
# are not given by name (chgrp, chmod and find would follow such a link out of the folder): a
# small program of ours holds each folder open and changes each entry through its own
# descriptor, never following a link.
PREPARADOR_DA_PASTA=build/tools/velmora_preparar_pasta
preparar_pasta_de_configuracoes() {
  local pasta="$1" grupo="${VELMORA_GRUPO:-velmora}"
  mkdir -p "$pasta"
  [ "$(id -u)" -eq 0 ] || return 0
  getent group "$grupo" >/dev/null || groupadd --system "$grupo"
  "$PREPARADOR_DA_PASTA" "$pasta" "$grupo"
}

# With targets, only those (and what they need) are built; without one, everything.
construir() {
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j "$(nproc)" ${1:+--target "$@"}
}

# The fuzz targets, built with clang, the fuzzer's instrumentation and the sanitizers in a build
# folder of their own (tests/fuzz/README.md); only the targets named (and what they need).
construir_fuzz() {
  cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DVELMORA_FUZZ=ON \
    -DVELMORA_BUILD_TESTS=OFF -DVELMORA_BUILD_BENCHMARKS=OFF >/dev/null
  cmake --build build-fuzz -j "$(nproc)" --target "$@"
}

# As root: the program and its read-only files into "/opt/Velmora US", where every account (and a
# RIS) starts it, and an entry in the desktop's application menu.
PASTA_INSTALADA="/opt/Velmora US"
instalar_programa() {
  [ "$(id -u)" -eq 0 ] || return 0
  cmake --install build --prefix /opt >/dev/null
  mkdir -p /usr/share/applications
  cat > /usr/share/applications/velmora-us.desktop.tmp <<ENTRADA
[Desktop Entry]
Type=Application
Name=Velmora US
Comment=Laudos de ultrassonografia
Exec="$PASTA_INSTALADA/Velmora_US"
Terminal=false
Categories=Office;MedicalSoftware;
ENTRADA
  mv -f /usr/share/applications/velmora-us.desktop.tmp /usr/share/applications/velmora-us.desktop
}

case "${1:-}" in
  run)
    instalar
    construir Velmora_US velmora_preparar_pasta
    # The configuration folder must exist before the program starts.
    preparar_pasta_de_configuracoes "${VELMORA_COMMON_APPDATA:-/var/lib}/Ostrak"
    instalar_programa
    programa=./build/Velmora_US/Velmora_US
    [ "$(id -u)" -ne 0 ] || programa="$PASTA_INSTALADA/Velmora_US"
    shift
    if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
      exec xvfb-run -a -s "-screen 0 1366x768x24" "$programa" "$@"
    fi
    exec "$programa" "$@"
    ;;
  test)
    instalar
    construir
    # The editor's fuzz target, which a test of CTest's runs (EdicaoSobFuzzer).
    construir_fuzz fuzz_edicao
    cd build
    # A test waits for the programs it starts (the program itself, LibreOffice) up to ten minutes
    # each (tests/comum/EsperaDeTeste.h); the limit of a whole test lies past two such waits, so
    # that a busy machine is slow, never red, and only a hung test is stopped.
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$(nproc)" --timeout 1800
    ;;
  pasta)
    # Only the configuration folder's rights (as root). The program that gives them is built the
    # first time (and again when its source changed).
    if [ "$(id -u)" -eq 0 ] && { [ ! -x "$PREPARADOR_DA_PASTA" ] || [ tools/PreparacaoDaPasta.cpp -nt "$PREPARADOR_DA_PASTA" ] \
    || [ Ostrak_RotinasGerais/NomesDaPasta.h -nt "$PREPARADOR_DA_PASTA" ]; }; then
      instalar
      construir velmora_preparar_pasta
    fi
    preparar_pasta_de_configuracoes "${VELMORA_COMMON_APPDATA:-/var/lib}/Ostrak"
    ;;
  faltam)
    faltam="$(pacotes_que_faltam)"
    [ -z "$faltam" ] || { echo "$faltam"; exit 1; }
    ;;
  fuzz-edicao)
    # Edit sequences on the report editor under ASan and UBSan: a crash, a hang, a sanitizer's
    # report, or undo or redo that did not give a document back fails. The test command runs a fixed
    # set of inputs, each once, so that it passes or fails alike on every machine and under any
    # load: the seeds (each a fault mended once, and sessions of sixty acts and more) and
    # VELMORA_FUZZ_SESSOES (240) sessions of a few hundred acts made from a fixed stream of bytes
    # (VELMORA_FUZZ_SEMENTE, 1, picks another stream), a quarter of them in each set of acts. With
    # VELMORA_FUZZ_EXPLORAR=N it runs N runs guided by what the target covers, from the seeds on,
    # as long as the seeds and longer (what the guidance finds depends on what the machine's timers
    # did, so that search is for the developer, not the test command); what it finds goes to
    # VELMORA_FUZZ_ACHADOS (a scratch folder by default).
    construir_fuzz fuzz_edicao
    achados="${VELMORA_FUZZ_ACHADOS:-$(mktemp -d)}"
    mkdir -p "$achados"
    saida="$(mktemp)"
    [ -n "${VELMORA_FUZZ_ACHADOS:-}" ] && trap 'rm -f "$saida"' EXIT || trap 'rm -rf "$achados" "$saida"' EXIT
    estado=0
    alvo=(env QT_HASH_SEED=0 ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 build-fuzz/tests/fuzz/fuzz_edicao
      -max_len=1024 -len_control=0 -timeout=600 -artifact_prefix="$achados/")
    if [ -n "${VELMORA_FUZZ_EXPLORAR:-}" ]; then
      "${alvo[@]}" -seed=1 -runs="$VELMORA_FUZZ_EXPLORAR" "$achados" tests/fuzz/sementes_edicao >"$saida" 2>&1 || estado=$?
    else
      # Each session: 256 to 1024 bytes of AES-CTR's stream under a key made of the stream's seed
      # and the session's number; its first byte picks the set of acts (the first set, the wider,
      # the wider with the table menu, the one of reports with lists) in turn.
      sessoes="$achados/sessoes"
      mkdir -p "$sessoes"
      for ((k = 0; k < ${VELMORA_FUZZ_SESSOES:-240}; k++)); do
        chave="$(printf '%016x%016x' "${VELMORA_FUZZ_SEMENTE:-1}" "$k")"
        head -c 1026 /dev/zero | openssl enc -aes-128-ctr -nosalt -K "$chave" -iv "$(printf %032d 0)" >"$sessoes/b"
        read -r a b c < <(od -An -tu1 -N3 "$sessoes/b")
        case $((k % 4)) in
          0) primeiro=$((c % 0xEE)) ;;
          1) primeiro=$((0xF0 + c % 2)) ;;
          2) primeiro=$((0xF2 + c % 13)) ;;
          3) primeiro=$((0xEE + c % 2)) ;;
        esac
        nome="$sessoes/sessao-$(printf '%04d' "$k")"
        { printf "\\$(printf '%03o' "$primeiro")"; head -c $((258 + (a * 256 + b) % 769)) "$sessoes/b" | tail -c +4; } >"$nome"
      done
      rm -f "$sessoes/b"
      "${alvo[@]}" tests/fuzz/sementes_edicao/* "$sessoes"/sessao-* >"$saida" 2>&1 || estado=$?
    fi
    tail -n 80 "$saida"
    if [ "$estado" -ne 0 ]; then
      # What failed in full (the acts of the sequence are one long line), and the input that made
      # it, to be run again elsewhere: base64 -d > entrada; build-fuzz/tests/fuzz/fuzz_edicao entrada
      grep -a '^fuzz_edicao: ' "$saida" || true
      # (An input of the fixed set is run as a file of its own and written nowhere else: the last
      # one run.)
      ultima="$(grep -a '^Running: ' "$saida" | tail -n 1 | cut -c10-)"
      for entrada in "$achados"/crash-* "$achados"/timeout-* "$achados"/oom-* "$achados"/leak-* "$ultima"; do
        [ -f "$entrada" ] || continue
        echo "entrada ${entrada##*/} (base64):"
        base64 -w 0 "$entrada"
        echo
      done
    fi
    exit "$estado"
    ;;
  formato)
    # Every C++ source (the key-row files, *.inc, too) in the layout of .clang-format; the ones that
    # are not are named, with the lines clang-format would change (exit status 1).
    find Ostrak_RotinasGerais Velmora_US Forms_Compartilhados update_service tests benchmarks tools \
      \( -name '*.cpp' -o -name '*.h' -o -name '*.inc' \) -type f -print0 | sort -z | xargs -0 clang-format --dry-run --Werror --style=file
    ;;
  *)
    echo "uso: $0 run|test|pasta|faltam|formato|fuzz-edicao" >&2
    exit 2
    ;;
esac
