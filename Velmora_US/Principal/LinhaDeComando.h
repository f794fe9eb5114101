#pragma once
// The command line of Velmora US: the switches "nosplash", "plugin" and "help", the test-mode
// switches and the eleven study parameters that a radiology information system passes in plug-in
// mode. Only an argument that begins with a switch or parameter name counts, so that a value of
// another parameter cannot switch on a mode by containing a name.

#include <QString>
#include <QStringList>

struct ParametrosDoEstudo {
    QString PATIENT_ID, PATIENT_NAME, PATIENT_BIRTHDATE, PATIENT_SEX, ACCESSION_NUMBER, VISIT_NUMBER, PROCEDURE_DESCR, PROCEDURE_ID,
        PROCEDURE_KEYWORD, STUDY_DATE, STUDY_TIME;
};

struct LinhaDeComando {
    bool Modo_Plugin = false;
    bool Modo_Sem_Splash = false;
    bool Exibir_Ajuda_de_Linha_de_Comando = false;
    bool Modo_de_Teste = false;
    int Repeticoes_do_Modo_de_Teste = 10;
    ParametrosDoEstudo Parametros_do_Estudo;
    // Names (without hyphen) of the study parameters given without ":" and a value, in the order met.
    QStringList parametrosSemValor;
    // Test-mode repetition values that are not whole numbers.
    QStringList valoresInvalidos;

    // Reads the arguments (position 0 is the program itself).
    static LinhaDeComando ler(const QStringList &argumentos);

    // The text of the plug-in waiting window's study information and of the plug-in bar.
    QString informacaoDoEstudo() const;
    QString informacaoDaBarraPlugin() const;
    // In plug-in mode: the hidden-tab list that leaves only the requested exam's tab.
    QString abasOcultasDoPlugin() const;
};

// The list of switches shown by "help".
QString Texto_de_Ajuda_da_Linha_de_Comando();

// The process's arguments as given (position 0 is the program), before anything took some out.
QStringList Argumentos_do_Processo(int argc, char **argv);
