#!/usr/bin/env bash
# Installs what is missing (Debian 12, as root), builds, and then runs the application ("run")
# or every test ("test"). Once everything is installed it needs neither root nor the network.
# "pasta" only prepares (or repairs) the configuration folder's rights, as root.
# "faltam" lists the packages that are not installed (exit status 1 when there is one).
# "formato" checks that every C++ source (and key-row file) is laid out as .clang-format says.
# "fuzz-edicao" builds the report editor's fuzz target with clang and runs it a bounded number of times.
set -euo pipefail
cd "$(dirname "$0")/.."

PACOTES=(cmake g++ ninja-build pkg-config qt6-base-dev qt6-charts-dev qt6-svg-dev libquazip1-qt6-dev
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
    if [ "$(id -u)" -eq 0 ] && { [ ! -x "$PREPARADOR_DA_PASTA" ] || [ tools/PreparacaoDaPasta.cpp -nt "$PREPARADOR_DA_PASTA" ]; }; then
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
    # Edit sequences on the report editor under ASan and UBSan, from its seeds (each a fault found
    # once) on, a fixed number of runs with a fixed seed: a crash, a hang or a report fails. The
    # inputs it finds go to a scratch folder.
    construir_fuzz fuzz_edicao
    achados="$(mktemp -d)"
    saida="$(mktemp)"
    trap 'rm -rf "$achados" "$saida"' EXIT
    estado=0
    # The seeds (each a fault mended once, and sessions of sixty acts and more) are the corpus it
    # runs first, each once, then runs of their mutations, as long as the seeds and longer (no
    # growing from short inputs: a session reaches a few hundred acts): a crash, a sanitizer's
    # report, or undo or redo that did not give a document back fails.
    ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 build-fuzz/tests/fuzz/fuzz_edicao -seed=1 \
      -runs="${VELMORA_FUZZ_EXECUCOES:-600}" -max_len=1024 -len_control=0 -timeout=600 -artifact_prefix="$achados/" "$achados" \
      tests/fuzz/sementes_edicao >"$saida" 2>&1 || estado=$?
    tail -n 80 "$saida"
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
