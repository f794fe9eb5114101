#pragma once
// Paragraph-order lists, numbers typed by the user, the program's Yes/No and Close boxes, the
// question before an exam form is cleared and the borderless two-column RTF table rows.

#include <QString>
#include <QStringList>

// Splits Text at Delimiter the way the exam settings were always split: an item in double quotes
// may hold the delimiter; without StrictDelimiter, blanks and control characters also end an item
// and are skipped between items.
void Divide_String(QChar Delimiter, const QString &Text, QStringList &Strings, bool StrictDelimiter);

// Position (from 0) of Name in the "*"-joined Order; the last position when Name is absent. Never
// outside the 31 paragraph slots, also for an empty order.
int Ordem_do_Paragrafo(const QString &Name, const QString &Order);
// Order holds exactly DefaultOrder's names (each as often, any order, letter case included).
bool Ordem_de_Paragrafos_do_Laudo_eh_Valida(const QString &Order, const QString &DefaultOrder);

bool StringContemApenasNumeros(const QString &Text);
bool StringRepresentaUmNumero(const QString &Text);
// Reads "1.234,5", "1,234.5", "1234,5" and "1234.5" alike (the last "." or "," is the decimal
// separator). Throws EConvertError when the text is not a number.
double StrToFloat_Universal(const QString &Text);

// The system's Yes/No box: 6 for "Sim", 7 for "Não" (Esc answers "Não").
constexpr int ID_SIM = 6;
constexpr int ID_NAO = 7;
enum class BotaoPadrao { Sim, Nao };
int Exibir_Mensagem_Popup_mbYesNo(const QString &Message, const QString &Caption, BotaoPadrao DefaultButton);
// Information box whose one button reads "Fechar".
void Exibir_Mensagem_Popup_mbClose(const QString &Message, const QString &Caption);
// "Limpar os dados do formulário?" (the "semiauto" reset of the exam forms).
bool Usuario_quer_Reinicializar_Formulario();

QString Cria_Linha_de_Tabela_Sem_Bordas_com_2_Colunas_em_RTF(const QString &CellX1, const QString &CellX2, const QString &TextoEsquerda,
                                                             const QString &TextoDireita, bool PrimeiraLinha);
QString Finaliza_Tabela_em_RTF(const QString &Espacamento);
