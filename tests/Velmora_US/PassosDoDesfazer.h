#pragma once
// Acts of a physician in a report editor, each one undo step: the document as saved is taken
// before the first act and after each one; then Ctrl+Z, act by act from the last, must give back
// the document as it was before that act, down to the start, and Ctrl+Y, act by act, as it was
// after it. Real key events on the editor.

#include "Editor/WPRichText.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>

class PassosDoDesfazer
{
public:
    // `estado` is what is compared: the whole document as saved unless told otherwise.
    explicit PassosDoDesfazer(TWPRichText *editor, std::function<QByteArray()> estado = {})
        : m_editor(editor)
        , m_estado(estado ? std::move(estado) : [editor] { return editor->rtfCompleto(); })
    {
        m_estados.append(m_estado());
        m_textos.append(editor->textoVisivel());
    }

    // After each act, named for the messages.
    void depoisDe(const QString &ato)
    {
        QApplication::processEvents();
        m_atos.append(ato);
        m_estados.append(m_estado());
        m_textos.append(m_editor->textoVisivel());
    }

    // How many Ctrl+Z each act took to give back the document before it, from the first act to the
    // last (-1: never, within ten); then, when each took one, Ctrl+Y once per act, each giving back
    // the document after it. What went wrong is told in `falhas`.
    QList<int> desfazerERefazer(QStringList *falhas)
    {
        QList<int> teclas(m_atos.size(), -1);
        qsizetype ato = m_atos.size() - 1;
        for (; ato >= 0; --ato) {
            int n = 0;
            while (n < 10 && m_estado() != m_estados[ato]) {
                QTest::keyClick(m_editor, Qt::Key_Z, Qt::ControlModifier);
                QApplication::processEvents();
                ++n;
            }
            if (m_estado() != m_estados[ato]) {
                falhas->append(QStringLiteral("Ctrl+Z não devolveu o documento de antes de \"%1\" (texto «%2», esperado «%3»)")
                                   .arg(m_atos[ato], m_editor->textoVisivel(), m_textos[ato]));
                return teclas;
            }
            teclas[ato] = n;
            if (n != 1)
                falhas->append(QStringLiteral("\"%1\" levou %2 Ctrl+Z").arg(m_atos[ato]).arg(n));
        }
        // Up again, when each act was one step down.
        if (!falhas->isEmpty())
            return teclas;
        for (qsizetype i = 0; i < m_atos.size(); ++i) {
            QTest::keyClick(m_editor, Qt::Key_Y, Qt::ControlModifier);
            QApplication::processEvents();
            if (m_estado() != m_estados[i + 1]) {
                falhas->append(
                    QStringLiteral("Ctrl+Y não refez \"%1\" (texto «%2», esperado «%3»)").arg(m_atos[i], m_editor->textoVisivel(), m_textos[i + 1]));
                break;
            }
        }
        return teclas;
    }

private:
    TWPRichText *m_editor;
    std::function<QByteArray()> m_estado;
    QStringList m_atos;
    QList<QByteArray> m_estados;
    QStringList m_textos;
};
