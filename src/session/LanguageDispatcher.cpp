/*
 * Holds one translator at a time for the chosen language, replaces it on every call, and emits the
 * signal only when the language number differs from the previous one.
 */
#include "session/LanguageDispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

// Q_INIT_RESOURCE must be expanded outside any namespace, hence a function of its own.
static void initTranslationResources() { Q_INIT_RESOURCE(translations); }

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) { initTranslationResources(); }

LanguageDispatcher::~LanguageDispatcher()
{
    if (translator_)
        QCoreApplication::removeTranslator(translator_);
}

void LanguageDispatcher::setActiveLanguage(int language)
{
    if (language < 1 || language > 3)
        language = 1;
    if (translator_) {
        QCoreApplication::removeTranslator(translator_);
        delete translator_;
        translator_ = nullptr;
    }
    if (language > 1) {
        translator_ = new QTranslator(this);
        const QString file = language == 2 ? QStringLiteral(":/i18n/pcp_es.qm") : QStringLiteral(":/i18n/pcp_en.qm");
        if (translator_->load(file))
            QCoreApplication::installTranslator(translator_);
    }
    // active_ is updated before the signal, so slots reading activeLanguage() see the new number.
    const bool changed = active_ != language;
    active_ = language;
    if (changed)
        emit languageChanged(language);
}
