#pragma once
// The program's own read-only files that ship with it (help, release notes, quick-start guide,
// tutorial pictures, the phrase editor's help): they live in the program's folder and are read
// from there only, never from the current folder.

#include <QString>

// The program's folder, with a trailing "/": the running program's own folder, or the one set by
// definirPastaDoPrograma (tests).
QString Pasta_do_Programa();
void definirPastaDoPrograma(const QString &pasta);

// The files, by the names the program knows them.
QString Arquivo_do_Historico_de_Atualizacoes(); // "Velmora_US_changelog.txt"
QString Arquivo_da_Ajuda_do_Editor_de_Frases(); // "Ajuda_Editor_do_Banco_de_Frases.rtf"
QString Arquivo_do_Guia_de_Inicio_Rapido(); // "Guia_de_inicio_rapido_do_Velmora.pdf"
QString Arquivo_da_Ajuda_do_Velmora(); // "velmora_us_help/index.html"
QString Imagem_do_Tutorial(int numero); // "resources/<n>.png"
