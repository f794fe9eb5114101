#pragma once
// The built-in phrase table as plain constant data. Its definition is generated at build time from
// Velmora_US/dados/frases/*.tsv by the program in Velmora_US/dados/gerador/, so the texts live in
// one place only; the phrase bank unit (Unit_Banco_de_Frases_US) turns it into Qt types.

struct FraseEmbutida {
    const char16_t *chave;
    const char16_t *texto; // the default text, character for character
    bool padraoVazio; // the key's default is the empty text
};

struct SecaoEmbutida {
    const char16_t *nome;
    const FraseEmbutida *frases; // null for the user-phrase section
    int quantidade;
};

struct ObsoletaEmbutida {
    const char16_t *secao;
    const char16_t *chaveObsoleta;
    const char16_t *chaveAtual;
};

// Every section in the order it is written to the phrase file; the last one is the user-phrase
// section, which has no keys of its own in the table.
extern const SecaoEmbutida Secoes_Embutidas[];
extern const int Quantidade_de_Secoes_Embutidas;

extern const ObsoletaEmbutida Chaves_Obsoletas_Embutidas[];
extern const int Quantidade_de_Chaves_Obsoletas_Embutidas;
