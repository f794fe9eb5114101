#pragma once
// What an exam's generator reads of the comparison panel: the frame fills it from the panel, the
// generator writes the previous-exam paragraph from it.

#include <QDate>
#include <QString>

struct EstadoDaComparacao {
    enum class Escolha { NaoComparar, NaoDisponivel, Inalterado, Alterado };
    Escolha escolha = Escolha::NaoComparar;
    bool citarData = false;
    QDate data;
    QString descricao;
};
