#include "OrderDetailFixture.h"
#include "DemoKeys.h"

#include "order_detail/TF_ProgramacaoOrdemProducaoDetalhe.h"
#include "scheduling/TF_ProgramacaoOrdemProducao.h"
#include "session/DataModuleLibrary.h"
#include "session/LanguageDispatcher.h"

#include <utility>

// A cut caption is a text the planner cannot read: in none of the three languages, on no page of
// the scheduling screen or of the detail form. The pictures are for review.
TEST_F(OrderDetailTest, NoCaptionIsCutInAnyLanguage)
{
    const QString locale = qEnvironmentVariable("PCP_TEST_LOCALE", "C");
    for (const auto& [language, name] : {std::pair{1, "pt"}, {2, "es"}, {3, "en"}}) {
        DataModule_Library->siLangDispatcher_Main->setActiveLanguage(language);
        alter(demo::opTraseiroChina, [&](TF_ProgramacaoOrdemProducaoDetalhe& form) {
            savePicture(&form, QStringLiteral("idioma-detalhe-%1-%2").arg(name, locale));
            EXPECT_EQ(cutCaptions(&form), QStringList()) << name;
        });
        savePicture(screen, QStringLiteral("idioma-programacao-%1-%2").arg(name, locale));
        EXPECT_EQ(cutCaptions(screen), QStringList()) << name;
        delete screen;
        screen = nullptr;
    }
    DataModule_Library->siLangDispatcher_Main->setActiveLanguage(1);
}
