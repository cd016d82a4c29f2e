/*
 * Loads a translator for each set of texts, registers it with the application and keeps it in one
 * shared list, so that the next change of language can take out what the last one put in.
 */
#include "ProgramTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace vanto {

namespace {

// Qt does not take ownership of an installed translator, so each has to stay alive here while it
// is in use.
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}

// For vanto and de it asks for vanto_de; a failed load leaves the list as it was.
bool install(const QString &name, const QString &language, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name + QLatin1Char('_') + language, folder))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed().push_back(std::move(translator));
    return true;
}

} // namespace

bool installProgramTranslations(const QString &language)
{
    // Comes before the English test, which relies on no translator from here being left.
    removeProgramTranslations();
    if (language == QLatin1String("en"))
        return true;
    // The program's and the control libraries' texts are resources built
    // into them; Qt's come from the system's Qt translations when installed.
    const QString resources = QStringLiteral(":/translations");
    const bool program = install(QStringLiteral("vanto"), language, resources);
    install(QStringLiteral("qvaevent"), language, resources);
    install(QStringLiteral("qvadview"), language, resources);
    install(QStringLiteral("qtbase"), language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return program;
}

void removeProgramTranslations()
{
    for (const auto &t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
}

} // namespace vanto
