#pragma once
// Reports as the physician sees them in the editor, typed out by hand: what the tests of the main
// window and of a whole run expect a report button to give.

#include <QString>

// The abdomen report with every option at its default.
inline const QString kLaudoDoAbdomePadrao =
    QStringLiteral("\nULTRASSONOGRAFIA DO ABDOME TOTAL\n\n\n"
                   "Fígado com dimensões normais, contornos regulares, bordas finas e ecotextura homogênea. "
                   "Veia porta e veias hepáticas com calibre e trajeto habituais.\n\n"
                   "Vesícula biliar com forma e dimensões normais, paredes finas e regulares e conteúdo anecogênico.\n\n"
                   "Vias biliares intra e extra-hepáticas com calibre normal.\n\n"
                   "Pâncreas com dimensões normais, contornos regulares e ecotextura homogênea.\n\n"
                   "Baço com dimensões normais, contornos regulares e ecotextura homogênea.\n\n"
                   "Aorta abdominal e veia cava inferior com calibre e trajeto normais.\n\n"
                   "Não há evidências de linfonodomegalias retroperitoneais.\n\n"
                   "Rins tópicos com dimensões normais, contornos regulares e ecotextura habitual. "
                   "Não há evidências de imagens calculosas calicinais. Não há dilatação do sistema coletor.\n\n"
                   "Bexiga com boa repleção, paredes finas e regulares, conteúdo anecogênico.\n\n"
                   "Ausência de líquido livre.\n\n"
                   "CONCLUSÃO:\n\nExame sem anormalidades detectáveis pelo método. \n\n");
