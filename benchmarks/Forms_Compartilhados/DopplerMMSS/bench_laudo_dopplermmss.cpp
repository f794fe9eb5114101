// One upper-limb arterial and venous Doppler report of both limbs with findings in every paragraph
// (a dialysis fistula with its measurements, thoracic-outlet compression on one side, diffuse
// atheromatosis, stenoses, post-stenotic flow and an occlusion, deep thrombi, thrombophlebitis and
// vein calibres), from the click on "  Gerar Laudo" to the finished RTF text handed off, and the
// same click in the running main window up to the report shown in the editor, for the everyday
// normal venous report and for the full one. Also the creation of the form.
// Goal: under 10 ms per report.

#include "BenchmarkDeExame.h"
#include "DopplerMMSS/Form_DopplerMMSS.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>

namespace {

void preencherOsDoisMembros(TFormDopplerMMSS &form)
{
    form.cbSubtipoDeExame->setCurrentText(QStringLiteral("Doppler arterial e venoso"));
    form.chbFAVH->setChecked(true);
    form.cbTipoDeFAV->setCurrentText(QStringLiteral("autóloga braquiocefálica"));
    form.cbLocalDaFAV->setCurrentText(QStringLiteral("na fossa cubital"));
    form.cbLadoDaFAV->setCurrentText(QStringLiteral("à esquerda"));
    for (QCheckBox *c : {form.chbCalibreFAV, form.chbFluxoFAV, form.chbVelocidadeNaFAV, form.chbVelocidadeNaArteria, form.chbVelocidadeNaVeia})
        c->setChecked(true);
    form.direito.desfiladeiro[3]->setChecked(true);
    form.esquerdo.desfiladeiro[7]->setChecked(true);
    form.direito.ateromatoseDifusa->setChecked(true);
    form.direito.estenose[0]->setChecked(true);
    form.esquerdo.estenose[1]->setChecked(true);
    form.esquerdo.estenose[3]->setChecked(true);
    form.direito.posEstenose[2]->setChecked(true);
    form.esquerdo.oclusao[4]->setChecked(true);
    form.direito.trombo[1]->setChecked(true);
    form.direito.trombo[3]->setChecked(true);
    form.esquerdo.trombo[0]->setChecked(true);
    form.direito.tromboflebiteBasilica[0]->setChecked(true);
    form.direito.tromboflebiteBasilica[1]->setChecked(true);
    form.esquerdo.tromboflebiteCefalica[2]->setChecked(true);
    for (const TFormDopplerMMSS::Membro *m : {&form.direito, &form.esquerdo}) {
        m->citarCalibreBasilica[0]->setChecked(true);
        m->citarCalibreBasilica[4]->setChecked(true);
        m->citarCalibreCefalica[1]->setChecked(true);
    }
}

const QString kClasse = QStringLiteral("TFormDopplerMMSS");

} // namespace

static void BM_LaudoDopplerMMSSDosDoisMembros(benchmark::State &state)
{
    BenchmarkDeExame::laudoEntregue<TFormDopplerMMSS>(state, preencherOsDoisMembros);
}
BENCHMARK(BM_LaudoDopplerMMSSDosDoisMembros)->Unit(benchmark::kMillisecond);

static void BM_LaudoDopplerMMSSAteOEditor(benchmark::State &state)
{
    // 0: the bilateral venous study with nothing found, the everyday report; 1: findings everywhere.
    state.SetLabel(state.range(0) == 1 ? "com achados" : "normal");
    BenchmarkDeExame::laudoAteOEditor<TFormDopplerMMSS>(state, kClasse, state.range(0) == 1 ? preencherOsDoisMembros : nullptr);
}
BENCHMARK(BM_LaudoDopplerMMSSAteOEditor)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

static void BM_CriacaoDoFormularioDopplerMMSS(benchmark::State &state)
{
    BenchmarkDeExame::criacaoDoFormulario<TFormDopplerMMSS>(state);
}
BENCHMARK(BM_CriacaoDoFormularioDopplerMMSS)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return BenchmarkDeExame::executar(argc, argv);
}
