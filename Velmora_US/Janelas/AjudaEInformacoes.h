#pragma once
// The commands of the help menu and the maker's addresses: the program's HTML help, the
// quick-start guide, the support page, the About window and the message to the maker.

#include <QString>

// The maker's site and the pages the program opens on it (always https).
QString Endereco_do_Site_do_Fabricante(); // "https://www.ostrakvuravovi.com.br/"
QString Endereco_do_Suporte_Tecnico(); // site + "suporte/abrir_chamado.htm"
QString Endereco_do_Formulario_de_Feedback(); // site + "forms/recebe_feedback.php"
QString Email_de_Suporte();
QString Email_de_Vendas();

// Opens the help's first page in the desktop's browser; a box when it cannot be shown.
void AjudadoVelmora1Click();
// Opens the quick-start guide (PDF) of the program's folder.
void Guiadeinciorpido1Click();
// Opens the support page in the browser.
void Suportetcnico1Click();
// Shows the splash screen as the About window, with its link to the release notes.
void Sobreoaplicativo1Click();
// Asks whether the computer is online and then opens the feedback form.
void Envieumamensagem1Click();
