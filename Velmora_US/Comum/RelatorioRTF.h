#pragma once
// The report RTF text that every exam generator builds through the same steps: the header, the
// title and body starts, the 31 paragraph slots, the conclusion heading, the signature, the hidden
// tags, the four finishing passes and the passes the hand-off runs. It needs no window; the main
// window owns the one instance of the run (TFormPrincipal::Relatorio) and the exam forms call it.

#include <QString>
#include <QStringList>
#include <array>

// Text typed by the physician (names, comparison notes, free lists, the conclusion word) made
// safe for the report RTF: "\", "{" and "}" become "\'5c", "\'7b" and "\'7d" (so no later
// pass can mistake them for control words), tabs "\tab ", line breaks "\line "; other control
// characters are dropped. Letters outside ASCII stay as they are, as everywhere in the report text.
QString Escapa_Texto_para_RTF(const QString &Texto);

// The conclusion regions of a report ("$*...*$", then "&*...*&", the first of each pair) in
// capitals, the markers removed. Only text changes: control words keep their spelling, so skipped
// lines and tabs stay "\par" and "\tab", never the "\PAR" and "\TAB" other readers drop.
QString Maiusculas_da_Conclusao_RTF(const QString &Texto);

class TRelatorioRTF
{
public:
    static constexpr int kSlots = 31;

    // ---- Shared texts ----------------------------------------------------------------------------
    QString RTF_String;
    QString RTF_String_Gemelar;
    QString RTF_String_Conclusao_Gemelar;
    QString RTF_String_Doppler_Concepto_1, RTF_String_Doppler_Concepto_2;
    QString RTF_String_Conclusao_Concepto_1, RTF_String_Conclusao_Concepto_2;

    // The paragraph slot of a position from Ordem_do_Paragrafo. Throws EVelmora outside 0..30.
    QString &array_rtf_string(int posicao);
    const QString &array_rtf_string(int posicao) const;

    // ---- Report steps, in the order the generators call them ----------------------------------------
    void Insere_Parametros_Iniciais_do_Texto();
    void Insere_Parametros_Iniciais_do_Texto_do_Titulo();
    void Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    void Limpa_a_Array_RTF_String();
    void Gera_RTF_String_a_partir_do_Array_RTF_STring();
    void Gera_RTF_String_auxiliar_para_laudo_gemelar_a_partir_do_Array_RTF_STring();
    void Gera_Custom_Conclusao();
    void Gera_Custom_Conclusao_Gemelar();
    void Gera_Assinatura();
    void Insere_Tags_no_Texto(const QString &Tags);

    // ---- Finishing passes ----------------------------------------------------------------------------
    void Ajusta_Terminologia_Ecogenicidade();
    void Ajusta_Unidade_a_Usar_Para_Volumes();
    void Ajusta_Tabulacao();
    void Efetua_Outros_Ajustes_no_Texto();
    // The conclusion in capitals (Maiusculas_da_Conclusao_RTF); the generator runs it when the
    // settings ask for capitals.
    void Ajusta_Maiusculas_da_Conclusao();

    // ---- Passes of the hand-off ----------------------------------------------------------------------
    void Ordena_Tabelas_RTF();
    void Troca_comandos_RTF_Par_por_Line();

    // The physicians of "MEDICOS.DAT" in the configuration folder, one per line (empty lines
    // included), sorted alphabetically as the settings window's list shows them; a missing file
    // gives an empty list. False, with an error text, when the file exists but cannot be read.
    static bool Lista_de_Medicos(QStringList *medicos, QString *erro = nullptr);

private:
    QString conclusaoCustomizada() const;
    std::array<QString, kSlots> m_slots;
};
