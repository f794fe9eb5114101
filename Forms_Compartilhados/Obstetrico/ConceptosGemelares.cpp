#include "ConceptosGemelares.h"

#include "Excecoes.h"
#include "FormatoLocal.h"
#include "MedidasFetais.h"

namespace {

using P = PropriedadeDoConcepto;

const char *const kListas[] = {
    "cbGenitaliaSexo", "cbObst1OssoNasal", "cbObstApresentacao", "cbObstDorso", "cbObstPlacentaGrau", "cbObstPlacentaInsercao",
    "cbObstPoloCefalicoLado", "cbObstSituacao", "cbObstTipoDeCircular", "cbSDArtCerebrMedia", "cbSDArtUmbilicais", "cbUSObst1TrimTrofoblasto",
};

const char *const kCaixas[] = {
    "chbArtCerebrMedia", "chbArtCerebrMediaDiastoleAlta", "chbArtCerebrMediaNormal", "chbArtUmbilicais", "chbArtUmbilicaisNormais",
    "chbCitarIPArtCerebralMedia", "chbCitarIPArtUmbilicais", "chbCitarIPDuctoVenoso", "chbConcluirDesenvolvimentoNormal",
    "chbConcluirDopplerObstetricoComoNormal", "chbConcluirMorfologiaNormal", "chbConcluirTranslucenciaNucalComoNormal",
    "chbDiastBaixaArtUmbilicais", "chbDiastReversaArtUmbilicais", "chbDiastZeroArtUmbilicais", "chbDuctoVenoso",
    "chbDuctoVenosoOndaAReversa", "chbDuctoVenosoOndaAZero", "chbGenitaliaCitarSexo", "chbObstAlcasNormais", "chbObstBexigaNormal",
    "chbObstCerebroNormal", "chbObstCitarIC", "chbObstCitarILA", "chbObstCitarPeso", "chbObstCitarRelacaoCCCA", "chbObstCitarRelacaoCFCA",
    "chbObstCitarRelacaoCFCC", "chbObstCitarRelacaoCFDBP", "chbObstColunaNormal", "chbObstCoracaoNormal", "chbObstCordaoNormal",
    "chbObstCranioNormal", "chbObstDegluticaoPresente", "chbObstEstomagoNormal", "chbObstFaceNormal", "chbObstFalangeDoQuintoDedoNormal",
    "chbObstFigadoNormal", "chbObstGenitaliaExternaNormal", "chbObstMembrosNormal", "chbObstMovimentacaoAtiva",
    "chbObstParedeAbdominalNormal", "chbObstPulmaoNormal", "chbObstRimNormal", "chbObstToraxNormal", "chbObstVasosDaBaseNormais",
    "chbObstVesiculaBiliarNormal", "chbUSObst1TrimBCF_Indetectavel", "chbUSObst1TrimCitar_o_SG", "chbUSObst1TrimCitarCerebroNormal",
    "chbUSObst1TrimCitarEstomagoNormal", "chbUSObst1TrimCitarGlobosOcularesNormais", "chbUSObst1TrimCitarInsercaoNormalDoCordao",
    "chbUSObst1TrimCitarMedidasUtero", "chbUSObst1TrimCitarMembrosNormais", "chbUSObst1TrimCitarObservacaoDeTranslucencia",
    "chbUSObst1TrimCitarRiscoParaTrissomia", "chbUSObst1TrimCitarTranslucencia", "chbUSObst1TrimEmbriaoIndetectavel",
    "chbUSObst1TrimMovimentacaoAtiva", "chbUSObst1TrimSGComDescolamento", "chbUSObst1TrimSGSemDescolamento",
    "chbUSObst1TrimVesiculaVitelina", "chbObstLiqAmnioticoAumentado", "chbObstLiqAmnioticoNormal", "chbObstLiqAmnioticoReduzido",
    "chbUSObst1TrimAbortamentoIncompleto",
};

const char *const kCores[] = {"chbObstLiqAmnioticoAumentado", "chbObstLiqAmnioticoNormal", "chbObstLiqAmnioticoReduzido"};

const char *const kCampos[] = {
    "nudIPArtCerebrMedia", "nudIPArtUmbilicais", "nudIPDuctoVenoso", "nudObstBPM", "nudObstILA", "nudObstPeso", "nudRIArtCerebrMedia",
    "nudRIArtUmbilicais", "nudUSObst1TrimBPM", "nudUSObst1TrimCCN", "nudUSObst1TrimDescolamento1", "nudUSObst1TrimDescolamento2",
    "nudUSObst1TrimDescolamento3", "nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna", "nudUSObst1TrimRiscoParaTrissomiaPelaTN",
    "nudUSObst1TrimSG1", "nudUSObst1TrimSG2", "nudUSObst1TrimSG3", "nudUSObst1TrimTranslucencia", "nudObstPlacentaEspessura",
};

// Enabling is kept for eight lists, and for the boxes and fields above except these (the Doppler
// boxes and fields, whose enabling follows the exam-wide Doppler switch, and the placenta thickness).
const char *const kListasHabilitadas[] = {"cbGenitaliaSexo", "cbObst1OssoNasal", "cbObstApresentacao", "cbObstDorso",
                                          "cbObstPoloCefalicoLado", "cbObstSituacao", "cbObstTipoDeCircular", "cbUSObst1TrimSGLocal"};
const QStringList kCaixasSemHabilitacao = {
    "chbArtCerebrMedia", "chbArtCerebrMediaDiastoleAlta", "chbArtCerebrMediaNormal", "chbArtUmbilicais", "chbArtUmbilicaisNormais",
    "chbCitarIPArtCerebralMedia", "chbCitarIPArtUmbilicais", "chbCitarIPDuctoVenoso", "chbConcluirDopplerObstetricoComoNormal",
    "chbDiastBaixaArtUmbilicais", "chbDiastReversaArtUmbilicais", "chbDiastZeroArtUmbilicais", "chbDuctoVenoso",
    "chbDuctoVenosoOndaAReversa", "chbDuctoVenosoOndaAZero", "chbObstLiqAmnioticoAumentado", "chbObstLiqAmnioticoNormal",
    "chbObstLiqAmnioticoReduzido",
};
const QStringList kCamposSemHabilitacao = {"nudIPArtCerebrMedia", "nudIPArtUmbilicais", "nudIPDuctoVenoso",
                                           "nudObstPlacentaEspessura", "nudRIArtCerebrMedia", "nudRIArtUmbilicais"};

std::vector<PropriedadeGuardada> montarLista()
{
    namespace MF = MedidasFetais;
    std::vector<PropriedadeGuardada> l;
    const auto acrescentar = [&l](const char *nome, P p) { l.push_back({QLatin1String(nome), p}); };
    // Each group starts with the fetal measures (their boxes, their fields), so that a restored
    // measure comes before the weight and the ratios it is computed into.
    const auto caixasDasMedidas = [&](bool soAsHabilitadas) {
        for (const MF::Linha &m : MF::Tabela()) {
            if (soAsHabilitadas && !m.habilitacaoNoConcepto)
                continue;
            acrescentar(m.caixa, soAsHabilitadas ? P::Habilitado : P::Marcado);
            if (m.incluirNaIG)
                acrescentar(m.incluirNaIG, soAsHabilitadas ? P::Habilitado : P::Marcado);
        }
    };
    const auto camposDasMedidas = [&](P p) {
        for (const MF::Linha &m : MF::Tabela())
            if (p != P::Habilitado || m.habilitacaoNoConcepto)
                acrescentar(m.campo, p);
    };

    for (const char *n : kListas)
        acrescentar(n, P::Texto);
    caixasDasMedidas(false);
    for (const char *n : kCaixas)
        acrescentar(n, P::Marcado);
    for (const char *n : kCores)
        acrescentar(n, P::Cor);
    camposDasMedidas(P::Valor);
    for (const char *n : kCampos)
        acrescentar(n, P::Valor);
    for (const char *n : kListasHabilitadas)
        acrescentar(n, P::Habilitado);
    caixasDasMedidas(true);
    for (const char *n : kCaixas)
        if (!kCaixasSemHabilitacao.contains(QLatin1String(n)))
            acrescentar(n, P::Habilitado);
    camposDasMedidas(P::Habilitado);
    for (const char *n : kCampos)
        if (!kCamposSemHabilitacao.contains(QLatin1String(n)))
            acrescentar(n, P::Habilitado);
    camposDasMedidas(P::Fonte);
    for (const char *n : kCampos)
        acrescentar(n, P::Fonte);
    return l;
}

} // namespace

const std::vector<PropriedadeGuardada> &PropriedadesDosConceptos()
{
    static const std::vector<PropriedadeGuardada> lista = montarLista();
    return lista;
}

// ---- Stored state --------------------------------------------------------------------------------

const ValoresDoControle &TEstadoDoConcepto::de(const QString &controle) const
{
    const auto i = m_valores.constFind(controle);
    if (i == m_valores.constEnd())
        throw EVelmora(QStringLiteral("O concepto não guarda o controle ") + controle);
    return *i;
}

QString TEstadoDoConcepto::texto(const QString &controle) const { return de(controle).texto; }
bool TEstadoDoConcepto::marcado(const QString &controle) const { return de(controle).marcado; }
bool TEstadoDoConcepto::habilitado(const QString &controle) const { return de(controle).habilitado; }
bool TEstadoDoConcepto::intocado(const QString &controle) const { return de(controle).intocado; }
QColor TEstadoDoConcepto::cor(const QString &controle) const { return de(controle).cor; }

bool TEstadoDoConcepto::operator==(const TEstadoDoConcepto &outro) const
{
    if (m_valores.size() != outro.m_valores.size())
        return false;
    for (auto i = m_valores.constBegin(); i != m_valores.constEnd(); ++i) {
        const auto j = outro.m_valores.constFind(i.key());
        if (j == outro.m_valores.constEnd())
            return false;
        const ValoresDoControle &a = *i;
        const ValoresDoControle &b = *j;
        if (a.texto != b.texto || a.marcado != b.marcado || a.cor != b.cor || a.habilitado != b.habilitado || a.intocado != b.intocado)
            return false;
    }
    return true;
}

// ---- Shared items --------------------------------------------------------------------------------

TReplicaDoConcepto TReplicaDoConcepto::inicial(int fator)
{
    TReplicaDoConcepto r;
    r.trofoblasto = QStringLiteral("não citar");
    r.placentaInsercao = QStringLiteral("corporal posterior");
    r.placentaGrau = QStringLiteral("II");
    r.liquido = QStringLiteral("normal");
    r.citarILA = false;
    r.ila = QStringLiteral("30");
    r.medidasNaUnidade(fator);
    return r;
}

void TReplicaDoConcepto::medidasNaUnidade(int fator)
{
    const QString medida = QString::number(fator);
    saco = {medida, medida, medida};
    descolamento = {medida, medida, medida};
    placentaEspessura = FloatToStr(3.0 * fator);
}
