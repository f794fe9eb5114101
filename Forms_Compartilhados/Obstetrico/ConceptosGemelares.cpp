/*
 * Turns three tables of control names, together with the fetal measures table, into one ordered
 * list of control and property pairs, and holds the values kept for a fetus under those names. The
 * flags beside each name decide which pairs it yields, so changing a row changes what is kept
 * without touching the building code. Values sit in a hash keyed by control name: the named
 * accessors throw for an absent name, while operator[] creates the entry, so a state must be
 * filled before it is read. The items shared between fetuses are a separate record whose default
 * lengths depend on the unit.
 */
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
// nome points to a string literal, so it stays valid as long as the program runs. guarda is a
// plain unsigned so that flags can be joined without a cast: SemHabilitacao | ComCor is 3.
// Completo is 0, so no flag test matches it and the row gets the usual pairs of its kind.
struct Guardado {
    const char *nome;
    unsigned guarda;
};

// clang-format off
const Guardado kCaixas[] = {
    {.nome = "chbArtCerebrMedia", .guarda = SemHabilitacao}, {.nome = "chbArtCerebrMediaDiastoleAlta", .guarda = SemHabilitacao},
    {.nome = "chbArtCerebrMediaNormal", .guarda = SemHabilitacao}, {.nome = "chbArtUmbilicais", .guarda = SemHabilitacao},
    {.nome = "chbArtUmbilicaisNormais", .guarda = SemHabilitacao}, {.nome = "chbCitarIPArtCerebralMedia", .guarda = SemHabilitacao},
    {.nome = "chbCitarIPArtUmbilicais", .guarda = SemHabilitacao}, {.nome = "chbCitarIPDuctoVenoso", .guarda = SemHabilitacao},
    {.nome = "chbConcluirDesenvolvimentoNormal", .guarda = Completo}, {.nome = "chbConcluirDopplerObstetricoComoNormal", .guarda = SemHabilitacao},
    {.nome = "chbConcluirMorfologiaNormal", .guarda = Completo}, {.nome = "chbConcluirTranslucenciaNucalComoNormal", .guarda = Completo},
    {.nome = "chbDiastBaixaArtUmbilicais", .guarda = SemHabilitacao}, {.nome = "chbDiastReversaArtUmbilicais", .guarda = SemHabilitacao},
    {.nome = "chbDiastZeroArtUmbilicais", .guarda = SemHabilitacao}, {.nome = "chbDuctoVenoso", .guarda = SemHabilitacao},
    {.nome = "chbDuctoVenosoOndaAReversa", .guarda = SemHabilitacao}, {.nome = "chbDuctoVenosoOndaAZero", .guarda = SemHabilitacao},
    {.nome = "chbGenitaliaCitarSexo", .guarda = Completo}, {.nome = "chbObstAlcasNormais", .guarda = Completo},
    {.nome = "chbObstBexigaNormal", .guarda = Completo}, {.nome = "chbObstCerebroNormal", .guarda = Completo},
    {.nome = "chbObstCitarIC", .guarda = Completo}, {.nome = "chbObstCitarILA", .guarda = Completo}, {.nome = "chbObstCitarPeso", .guarda = Completo},
    {.nome = "chbObstCitarRelacaoCCCA", .guarda = Completo}, {.nome = "chbObstCitarRelacaoCFCA", .guarda = Completo},
    {.nome = "chbObstCitarRelacaoCFCC", .guarda = Completo}, {.nome = "chbObstCitarRelacaoCFDBP", .guarda = Completo},
    {.nome = "chbObstColunaNormal", .guarda = Completo}, {.nome = "chbObstCoracaoNormal", .guarda = Completo},
    {.nome = "chbObstCordaoNormal", .guarda = Completo}, {.nome = "chbObstCranioNormal", .guarda = Completo},
    {.nome = "chbObstDegluticaoPresente", .guarda = Completo}, {.nome = "chbObstEstomagoNormal", .guarda = Completo},
    {.nome = "chbObstFaceNormal", .guarda = Completo}, {.nome = "chbObstFalangeDoQuintoDedoNormal", .guarda = Completo},
    {.nome = "chbObstFigadoNormal", .guarda = Completo}, {.nome = "chbObstGenitaliaExternaNormal", .guarda = Completo},
    {.nome = "chbObstMembrosNormal", .guarda = Completo}, {.nome = "chbObstMovimentacaoAtiva", .guarda = Completo},
    {.nome = "chbObstParedeAbdominalNormal", .guarda = Completo}, {.nome = "chbObstPulmaoNormal", .guarda = Completo},
    {.nome = "chbObstRimNormal", .guarda = Completo}, {.nome = "chbObstToraxNormal", .guarda = Completo},
    {.nome = "chbObstVasosDaBaseNormais", .guarda = Completo}, {.nome = "chbObstVesiculaBiliarNormal", .guarda = Completo},
    {.nome = "chbUSObst1TrimBCF_Indetectavel", .guarda = Completo}, {.nome = "chbUSObst1TrimCitar_o_SG", .guarda = Completo},
    {.nome = "chbUSObst1TrimCitarCerebroNormal", .guarda = Completo}, {.nome = "chbUSObst1TrimCitarEstomagoNormal", .guarda = Completo},
    {.nome = "chbUSObst1TrimCitarGlobosOcularesNormais", .guarda = Completo},
    {.nome = "chbUSObst1TrimCitarInsercaoNormalDoCordao", .guarda = Completo}, {.nome = "chbUSObst1TrimCitarMedidasUtero", .guarda = Completo},
    {.nome = "chbUSObst1TrimCitarMembrosNormais", .guarda = Completo}, {.nome = "chbUSObst1TrimCitarObservacaoDeTranslucencia", .guarda = Completo},
    {.nome = "chbUSObst1TrimCitarRiscoParaTrissomia", .guarda = Completo}, {.nome = "chbUSObst1TrimCitarTranslucencia", .guarda = Completo},
    {.nome = "chbUSObst1TrimEmbriaoIndetectavel", .guarda = Completo}, {.nome = "chbUSObst1TrimMovimentacaoAtiva", .guarda = Completo},
    {.nome = "chbUSObst1TrimSGComDescolamento", .guarda = Completo}, {.nome = "chbUSObst1TrimSGSemDescolamento", .guarda = Completo},
    {.nome = "chbUSObst1TrimVesiculaVitelina", .guarda = Completo}, {.nome = "chbObstLiqAmnioticoAumentado", .guarda = SemHabilitacao | ComCor},
    {.nome = "chbObstLiqAmnioticoNormal", .guarda = SemHabilitacao | ComCor},
    {.nome = "chbObstLiqAmnioticoReduzido", .guarda = SemHabilitacao | ComCor}, {.nome = "chbUSObst1TrimAbortamentoIncompleto", .guarda = Completo},
};

// Each row yields a Valor and a Fonte pair, plus a Habilitado pair unless SemHabilitacao is set:
// nudObstILA gives three pairs, nudIPDuctoVenoso two. The other two flags are not consulted for
// fields.
const Guardado kCampos[] = {
    {.nome = "nudIPArtCerebrMedia", .guarda = SemHabilitacao}, {.nome = "nudIPArtUmbilicais", .guarda = SemHabilitacao},
    {.nome = "nudIPDuctoVenoso", .guarda = SemHabilitacao}, {.nome = "nudObstBPM", .guarda = Completo}, {.nome = "nudObstILA", .guarda = Completo},
    {.nome = "nudObstPeso", .guarda = Completo}, {.nome = "nudRIArtCerebrMedia", .guarda = SemHabilitacao},
    {.nome = "nudRIArtUmbilicais", .guarda = SemHabilitacao}, {.nome = "nudUSObst1TrimBPM", .guarda = Completo},
    {.nome = "nudUSObst1TrimCCN", .guarda = Completo}, {.nome = "nudUSObst1TrimDescolamento1", .guarda = Completo},
    {.nome = "nudUSObst1TrimDescolamento2", .guarda = Completo}, {.nome = "nudUSObst1TrimDescolamento3", .guarda = Completo},
    {.nome = "nudUSObst1TrimRiscoParaTrissomiaPelaIdadeMaterna", .guarda = Completo},
    {.nome = "nudUSObst1TrimRiscoParaTrissomiaPelaTN", .guarda = Completo}, {.nome = "nudUSObst1TrimSG1", .guarda = Completo},
    {.nome = "nudUSObst1TrimSG2", .guarda = Completo}, {.nome = "nudUSObst1TrimSG3", .guarda = Completo},
    {.nome = "nudUSObst1TrimTranslucencia", .guarda = Completo}, {.nome = "nudObstPlacentaEspessura", .guarda = SemHabilitacao},
};
// clang-format on

// The lists keep their text and, for eight of them, their enabling; the sac's place only its enabling.
// clang-format off
const Guardado kListas[] = {
    {.nome = "cbGenitaliaSexo", .guarda = Completo}, {.nome = "cbObst1OssoNasal", .guarda = Completo},
    {.nome = "cbObstApresentacao", .guarda = Completo}, {.nome = "cbObstDorso", .guarda = Completo},
    {.nome = "cbObstPlacentaGrau", .guarda = SemHabilitacao}, {.nome = "cbObstPlacentaInsercao", .guarda = SemHabilitacao},
    {.nome = "cbObstPoloCefalicoLado", .guarda = Completo}, {.nome = "cbObstSituacao", .guarda = Completo},
    {.nome = "cbObstTipoDeCircular", .guarda = Completo}, {.nome = "cbSDArtCerebrMedia", .guarda = SemHabilitacao},
    {.nome = "cbSDArtUmbilicais", .guarda = SemHabilitacao}, {.nome = "cbUSObst1TrimSGLocal", .guarda = SoHabilitacao},
    {.nome = "cbUSObst1TrimTrofoblasto", .guarda = SemHabilitacao},
};
// clang-format on

std::vector<PropriedadeGuardada> montarLista()
{
    namespace MF = MedidasFetais;
    // The list is grouped by property, not by control, so one control can appear several times,
    // far apart: nudObstBPM comes first as Valor, later as Habilitado and last as Fonte.
    std::vector<PropriedadeGuardada> l;
    // The bytes are taken as Latin-1, so table names have to stay plain ASCII; an accented name in
    // UTF-8 would become a key that matches no control.
    const auto acrescentar = [&l](const char *nome, P p) { l.push_back({QLatin1String(nome), p}); };
    // Each group starts with the fetal measures (their boxes, their fields), so that a restored
    // measure comes before the weight and the ratios it is computed into.
    const auto caixasDasMedidas = [&](bool soAsHabilitadas) {
        // The flag changes both the filter and the property: false adds a tick pair for each
        // measure, true adds an enabling pair only for measures whose enabling belongs to the
        // fetus.
        for (const MF::Linha &m : MF::Tabela()) {
            if (soAsHabilitadas && !m.habilitacaoNoConcepto)
                continue;
            acrescentar(m.caixa, soAsHabilitadas ? P::Habilitado : P::Marcado);
            // A measure may have no such box. Without this test its null name would enter the list
            // as a pair with an empty control name.
            if (m.incluirNaIG)
                acrescentar(m.incluirNaIG, soAsHabilitadas ? P::Habilitado : P::Marcado);
        }
    };
    // habilitacaoNoConcepto narrows the enabling pass only. For Valor and Fonte the first half of
    // the test is already true, so each measure is added.
    const auto camposDasMedidas = [&](P p) {
        for (const MF::Linha &m : MF::Tabela())
            if (p != P::Habilitado || m.habilitacaoNoConcepto)
                acrescentar(m.campo, p);
    };

    // cbUSObst1TrimSGLocal is the one row left out here. Its flag is 4, without the SemHabilitacao
    // bit, so it still gets its enabling pair further down.
    for (const Guardado &c : kListas)
        if (!(c.guarda & SoHabilitacao))
            acrescentar(c.nome, P::Texto);
    caixasDasMedidas(false);
    for (const Guardado &c : kCaixas)
        acrescentar(c.nome, P::Marcado);
    // Only the three fluid buttons pass. Their value 3 also contains SemHabilitacao, so each of
    // them yields a tick and a colour but no enabling pair.
    for (const Guardado &c : kCaixas)
        if (c.guarda & ComCor)
            acrescentar(c.nome, P::Cor);
    camposDasMedidas(P::Valor);
    for (const Guardado &c : kCampos)
        acrescentar(c.nome, P::Valor);
    // Enabling follows texts, ticks and values. When the list is applied in order, a stored
    // enabling therefore has the last word over any enabling that an earlier restored tick or text
    // changes on the form.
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
    // No flag leaves a field out of this pass: even the Doppler fields, which have no enabling
    // pair, keep their untouched mark.
    camposDasMedidas(P::Fonte);
    for (const Guardado &c : kCampos)
        acrescentar(c.nome, P::Fonte);
    return l;
}

} // namespace

const std::vector<PropriedadeGuardada> &PropriedadesDosConceptos()
{
    // Built on the first call and then shared by later callers; the returned reference stays valid
    // until the program ends.
    static const std::vector<PropriedadeGuardada> lista = montarLista();
    return lista;
}

// ---- Stored state --------------------------------------------------------------------------------

const ValoresDoControle &TEstadoDoConcepto::de(const QString &controle) const
{
    // constFind leaves the hash as it is on a miss. Using operator[] here would not do: it would
    // need a non-const state and would add a default entry for a mistyped name instead of
    // reporting it.
    const auto i = m_valores.constFind(controle);
    if (i == m_valores.constEnd())
        throw EVelmora(QStringLiteral("O concepto não guarda o controle ") + controle);
    return *i;
}

// An exception means that the control has no entry at all. A control stored for another property
// only, such as a check box, has an entry and gives an empty text without any error.
QString TEstadoDoConcepto::texto(const QString &controle) const
{
    return de(controle).texto;
}
bool TEstadoDoConcepto::marcado(const QString &controle) const
{
    return de(controle).marcado;
}
// Where enabling is not among the stored properties, as for nudIPArtUmbilicais, the entry keeps
// its default true. That answer then says nothing about the state of the field on the form.
bool TEstadoDoConcepto::habilitado(const QString &controle) const
{
    return de(controle).habilitado;
}
bool TEstadoDoConcepto::intocado(const QString &controle) const
{
    return de(controle).intocado;
}
// An entry whose colour was not stored gives a default QColor, which is invalid; isValid() tells
// it from a real colour.
QColor TEstadoDoConcepto::cor(const QString &controle) const
{
    return de(controle).cor;
}

// Compares by key, so the internal order of the two hashes does not matter. Two empty states are
// equal.
bool TEstadoDoConcepto::operator==(const TEstadoDoConcepto &outro) const
{
    // Equal sizes make a one-way search enough: keys are unique, so if each key here is found in
    // the other state, the other cannot hold an extra one. Without this test {A} would equal {A,
    // B}.
    if (m_valores.size() != outro.m_valores.size())
        return false;
    for (auto i = m_valores.constBegin(); i != m_valores.constEnd(); ++i) {
        const auto j = outro.m_valores.constFind(i.key());
        if (j == outro.m_valores.constEnd())
            return false;
        const ValoresDoControle &a = *i;
        const ValoresDoControle &b = *j;
        // A field added to ValoresDoControle has to be added here too, or states that differ only
        // in it would compare as equal.
        if (a.texto != b.texto || a.marcado != b.marcado || a.cor != b.cor || a.habilitado != b.habilitado || a.intocado != b.intocado)
            return false;
    }
    return true;
}

// ---- Shared items --------------------------------------------------------------------------------

TReplicaDoConcepto TReplicaDoConcepto::inicial(int fator)
{
    // comDescolamento and abortamentoIncompleto are not set below and keep the false of their
    // declarations.
    TReplicaDoConcepto r;
    r.trofoblasto = QStringLiteral("não citar");
    r.placentaInsercao = QStringLiteral("corporal posterior");
    r.placentaGrau = QStringLiteral("II");
    r.liquido = QStringLiteral("normal");
    r.citarILA = false;
    // This is a fixed text, not scaled by fator, and medidasNaUnidade leaves it alone.
    r.ila = QStringLiteral("30");
    // Fills the two lists and the placenta thickness, which are still empty at this point; the
    // fields read as text elsewhere rely on three entries in each list.
    r.medidasNaUnidade(fator);
    return r;
}

// Overwrites the lengths with defaults and converts nothing: with fator 1, a sac of "25", "18",
// "20" becomes "1", "1", "1". The texts, ticks and fluid index are kept.
void TReplicaDoConcepto::medidasNaUnidade(int fator)
{
    const QString medida = QString::number(fator);
    // Each list is replaced whole, so it ends with exactly three entries whatever it held before.
    saco = {medida, medida, medida};
    descolamento = {medida, medida, medida};
    // The default of 3 cm times the factor: 3.0 * 10 gives 30 with millimetres, 3.0 * 1 gives 3
    // with centimetres.
    placentaEspessura = FloatToStr(3.0 * fator);
}
