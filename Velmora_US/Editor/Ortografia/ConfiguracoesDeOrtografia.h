#pragma once
// "Configurações de ortografia": the spell checker's options ("Spell.cfg") and the physician's
// own word list ("<user>.adu"). Both are written when the physician confirms with "OK" and take
// effect at once; "Cancelar" leaves everything as it was.

#include "CorretorOrtografico.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormConfiguracoesDeOrtografia : public QDialog
{
    Q_OBJECT

public:
    explicit TFormConfiguracoesDeOrtografia(QWidget *parent = nullptr);

    // The checker whose options change with the window's (its lists follow the word list file).
    void definirCorretor(TCorretorOrtografico *corretor);

    QCheckBox *chbVerificarAoDigitar;
    QCheckBox *chbIgnorarMaiusculas;
    QCheckBox *chbIgnorarComNumeros;
    QCheckBox *chbIgnorarEnderecosDeInternet;
    QListWidget *lbPalavrasDoUsuario;
    QLineEdit *edtNovaPalavra;
    QPushButton *btnAdicionarPalavra;
    QPushButton *btnRemoverPalavra;
    QPushButton *btnEsvaziarDicionario;
    QPushButton *btnOK;
    QPushButton *btnCancelar;

    // The options and the list shown now.
    OpcoesDeOrtografia opcoesNaTela() const;
    QStringList palavrasNaTela() const;

    // Writes the options and the list and applies them; false (the window stays open, with the
    // reason in a box) when a file could not be written.
    bool gravar();

private:
    void adicionarPalavra();
    void incluirNaLista(const QString &palavra);
    void removerPalavras();
    void esvaziar();

    TCorretorOrtografico *m_corretor = nullptr;
    QStringList m_palavrasLidas;
    // Why the user's list could not be read when the window opened (empty when it was read).
    QString m_leituraDaLista;
};

extern TFormConfiguracoesDeOrtografia *FormConfiguracoesDeOrtografia;
