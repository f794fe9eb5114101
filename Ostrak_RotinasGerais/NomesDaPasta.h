#pragma once
// The names of the configuration folder that the program and the set-up of the folder
// (tools/PreparacaoDaPasta.cpp, which links no Qt and nothing of the program) both give and
// recognise, each stated once here: plain C++, so that both compile it.

#include <cstddef>
#include <cstdio>

namespace NomesDaPasta {

// The program's two folders in the configuration folder, chosen by this type, never by a text.
enum class Pasta { Backup, Retorno };
constexpr const char *nome(Pasta pasta)
{
    return pasta == Pasta::Backup ? "Backup" : "Retorno";
}

// The mark the set-up gives each of its two folders: the folder's name as the value of this
// extended attribute. On a sticky folder of root's only root may give or change an attribute of the
// user class, and every account that may read the folder may read it: so the program knows which of
// the two a folder is whatever name a member gave it.
constexpr const char kMarca[] = "user.velmora.pasta";

// Letters and digits drawn at random for a name no one may take first: six of these.
constexpr int kLetrasSorteadas = 6;
constexpr char kLetras[] = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr char letraDe(unsigned sorteio)
{
    return kLetras[sorteio % (sizeof kLetras - 1)];
}
constexpr bool letraSorteada(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// A day folder of the backups: the day as year, month and day ("2026.03.05"), or, where another
// account made the day's folder first, the day, "-" and six letters drawn ("2026.03.05-k3j9x1").
constexpr size_t kTamanhoDoDia = 10;
constexpr size_t kTamanhoDoDiaSorteado = kTamanhoDoDia + 1 + kLetrasSorteadas;

// The name of the day, into `nome`.
inline void nomeDoDia(int ano, int mes, int dia, char (&nome)[kTamanhoDoDia + 1])
{
    std::snprintf(nome, sizeof nome, "%04u.%02u.%02u", unsigned(ano) % 10000u, unsigned(mes) % 100u, unsigned(dia) % 100u);
}

// Whether `nome` (of `n` bytes) has a day folder's shape, and its year, month and day (not checked
// to be a date) when it has.
constexpr bool nomeDeDia(const char *nome, size_t n, int *ano = nullptr, int *mes = nullptr, int *dia = nullptr)
{
    if (n != kTamanhoDoDia && n != kTamanhoDoDiaSorteado)
        return false;
    int campos[3] = {0, 0, 0};
    for (size_t i = 0, campo = 0; i < kTamanhoDoDia; ++i) {
        if (i == 4 || i == 7) {
            if (nome[i] != '.')
                return false;
            ++campo;
        } else if (nome[i] < '0' || nome[i] > '9') {
            return false;
        } else {
            campos[campo] = campos[campo] * 10 + (nome[i] - '0');
        }
    }
    if (n == kTamanhoDoDiaSorteado) {
        if (nome[kTamanhoDoDia] != '-')
            return false;
        for (size_t i = kTamanhoDoDia + 1; i < n; ++i)
            if (!letraSorteada(nome[i]))
                return false;
    }
    if (ano)
        *ano = campos[0];
    if (mes)
        *mes = campos[1];
    if (dia)
        *dia = campos[2];
    return true;
}

} // namespace NomesDaPasta
