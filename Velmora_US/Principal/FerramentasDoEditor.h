#pragma once
// The report editor's "Fe&rramentas" menu and tool-bar buttons: "&Configurações do editor" (the
// report-editor settings window) and "&Pesquisar exames anteriores" (the previous-exam search),
// each running its command, so the settings-access rules hold here too.

class TEditorDeLaudos;

// Adds the menu (before "&Ortografia" when the editor has it) and the two buttons to the editor.
void Acrescenta_Ferramentas_ao_Editor(TEditorDeLaudos *Editor);
