#include "ConceptosGemelares.h"

#include "Excecoes.h"
#include "FormatoLocal.h"
#include "MedidasFetais.h"

namespace {

using P = PropriedadeDoConcepto;

// What a list, box or field keeps besides its text, tick or value: its enabling, unless its enabling
// follows the exam-wide Doppler switch (the Doppler boxes and fields) or it is the placenta's or the
// trophoblast's; a fluid volume radio button also keeps its colour.
enum Guarda : unsigned { Completo = 0, SemHabilitacao = 1, ComCor = 2, SoHabilitacao = 4 };
struct Guardado {
    const char *nome;
    unsigned guarda;
};

const Guardado kCaixas[] = {
    {"chbArtCerebrMedia", SemHabilitacao}, {"chbArtCerebrMediaDiastoleAlta", SemHabilitacao}, {"chbArtCerebrMediaNormal", SemHabilitacao},
    {"chbArtUmbilicais", SemHabilitacao}, {"chbArtUmbilicaisNormais", SemHabilitacao}, {"chbCitarIPArtCerebralMedia", SemHabilitacao},
    {"chbCitarIPArtUmbilicais", SemHabilitacao}, {"chbCitarIPDuctoVenoso", SemHabilitacao}, {"chbConcluirDesenvolvimentoNormal", Completo},
    {"chbConcluirDopplerObstetricoComoNormal", SemHabilitacao}, {"chbConcluirMorfologiaNormal", Completo},
    {"chbConcluirTranslucenciaNucalComoNormal", Completo}, {"chbDiastBaixaArtUmbilicais", SemHabilitacao},
    {"chbDiastReversaArtUmbilicais", SemHabilitacao}, {"chbDiastZeroArtUmbilicais", SemHabilitacao}, {"chbDuctoVenoso", SemHabilitacao},
    {"chbDuctoVenosoOndaAReversa", SemHabilitacao}, {"chbDuctoVenosoOndaAZero", SemHabilitacao}, {"chbGenitaliaCitarSexo", Completo},
    {"chbObstAlcasNormais", Completo}, {"chbObstBexigaNormal", Completo}, {"chbObstCerebroNormal", Completo}, {"chbObstCitarIC", Completo},
    {"chbObstCitarILA", Completo}, {"chbObstCitarPeso", Completo}, {"chbObstCitarRelacaoCCCA", Completo},
    {"chbObstCitarRelacaoCFCA", Completo}, {"chbObstCitarRelacaoCFCC", Completo}, {"chbObstCitarRelacaoCFDBP", Completo},
    {"chbObstColunaNormal", Completo}, {"chbObstCoracaoNormal", Completo}, {"chbObstCordaoNormal", Completo},
    {"chbObstCranioNormal", Completo}, {"chbObstDegluticaoPresente", Completo}, {"chbObstEstomagoNormal", Completo},
    {"chbObstFaceNormal", Completo}, {"chbObstFalangeDoQuintoDedoNormal", Completo}, {"chbObstFigadoNormal", Completo},
    {"chbObstGenitaliaExternaNormal", Completo}, {"chbObstMembrosNormal", Completo}, {"chbObstMovimentacaoAtiva", Completo},
    {"chbObstParedeAbdominalNormal", Completo}, {"chbObstPulmaoNormal", Completo}, {"chbObstRimNormal", Completo},
    {"chbObstToraxNormal", Completo}, {"chbObstVasosDaBaseNormais", Completo}, {"chbObstVesiculaBiliarNormal", Completo},
    {"chbUSObst1TrimBCF_Indetectavel", Completo}, {"chbUSObst1TrimCitar_o_SG", Completo}, {"chbUSObst1TrimCitarCerebroNormal", Completo},
    {"chbUSObst1TrimCitarEstomagoNormal", Completo}, {"chbUSObst1TrimCitarGlobosOcularesNormais", Completo},
    {"chbUSObst1TrimCitarInsercaoNormalDoCordao", Completo}, {"chbUSObst1TrimCitarMedidasUtero", Completo},
    {"chbUSObst1TrimCitarMembrosNormais", Completo}, {"chbUSObst1TrimCitarObservacaoDeTranslucencia", Completo},
    {"chbUSObst1TrimCitarRiscoParaTrissomia", Completo}, {"chbUSObst1TrimCitarTranslucencia", Completo},
    {"chbUSObst1TrimEmbriaoIndetectavel", Completo}, {"chbUSObst1TrimMovimentacaoAtiva", Completo},
    {"chbUSObst1TrimSGComDescolamento", Completo}, {"chbUSObst1TrimSGSemDescolamento", Completo},
    {"chbUSObst1TrimVesiculaVitelina", Completo}, {"chbObstLiqAmnioticoAumentado", SemHabilitacao | ComCor},
    {"chbObstLiqAmnioticoNormal", SemHabilitacao | ComCor}, {"chbObstLiqAmnioticoReduzido", SemHabilitacao | ComCor},
    {"chbUSObst1TrimAbortamentoIncompleto", Completo},
};

const Guardado kCampos[] = {
    {"nudIPArtCerebrMedia", SemHabilitacao}, {"nudIPArtUmbilicais", SemHabilitacao}, {"nudIPDuctoVenoso", SemHabilitacao},
    {"nudObstBPM", Completo}, {"nudObstILA", Completo}, {"nudObstPeso", Completo}, {"nudRIArtCerebrMedia", SemHabilitacao},
    {"nudRIArtUmbilicais", SemHabilitacao}, {"nudUSObst1TrimBPM", Completo}, {"nudUSObst1TrimCCN", Completo},
    {"nudUSObst1TrimDescolamento1", Completo}, {"nudUSObst1TrimDescolamento2", Completo}, {"nudUSObst1TrimDescolamento3", Completo},
    {"nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna", Completo}, {"nudUSObst1TrimRiscoParaTrissomiaPelaTN", Completo},
    {"nudUSObst1TrimSG1", Completo}, {"nudUSObst1TrimSG2", Completo}, {"nudUSObst1TrimSG3", Completo},
    {"nudUSObst1TrimTranslucencia", Completo}, {"nudObstPlacentaEspessura", SemHabilitacao},
};

// The lists keep their text and, for eight of them, their enabling; the sac's place only its enabling.
const Guardado kListas[] = {
    {"cbGenitaliaSexo", Completo}, {"cbObst1OssoNasal", Completo}, {"cbObstApresentacao", Completo}, {"cbObstDorso", Completo},
    {"cbObstPlacentaGrau", SemHabilitacao}, {"cbObstPlacentaInsercao", SemHabilitacao}, {"cbObstPoloCefalicoLado", Completo},
    {"cbObstSituacao", Completo}, {"cbObstTipoDeCircular", Completo}, {"cbSDArtCerebrMedia", SemHabilitacao},
    {"cbSDArtUmbilicais", SemHabilitacao}, {"cbUSObst1TrimSGLocal", SoHabilitacao}, {"cbUSObst1TrimTrofoblasto", SemHabilitacao},
};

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

    for (const Guardado &c : kListas)
        if (!(c.guarda & SoHabilitacao))
            acrescentar(c.nome, P::Texto);
    caixasDasMedidas(false);
    for (const Guardado &c : kCaixas)
        acrescentar(c.nome, P::Marcado);
    for (const Guardado &c : kCaixas)
        if (c.guarda & ComCor)
            acrescentar(c.nome, P::Cor);
    camposDasMedidas(P::Valor);
    for (const Guardado &c : kCampos)
        acrescentar(c.nome, P::Valor);
    for (const Guardado &c : kListas)
        if (!(c.guarda & SemHabilitacao))
            acrescentar(c.nome, P::Habilitado);
    caixasDasMedidas(true);
    for (const Guardado &c : kCaixas)
        if (!(c.guarda & SemHabilitacao))
            acrescentar(c.nome, P::Habilitado);
    camposDasMedidas(P::Habilitado);
    for (const Guardado &c : kCampos)
        if (!(c.guarda & SemHabilitacao))
            acrescentar(c.nome, P::Habilitado);
    camposDasMedidas(P::Fonte);
    for (const Guardado &c : kCampos)
        acrescentar(c.nome, P::Fonte);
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
