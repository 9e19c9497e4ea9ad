#pragma once
#include <QObject>
#include <QStringList>

class QTranslator;

// Active interface language of every form: 1 Portuguese (the source texts),
// 2 Spanish, 3 English. Changing it posts LanguageChange to every widget.
class LanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit LanguageDispatcher(QObject* parent = nullptr);
    ~LanguageDispatcher() override;

    static QStringList languageNames() { return {"Portuguese", "Spanish", "English"}; }
    int activeLanguage() const { return active_; }
    void setActiveLanguage(int language); // values outside 1..3 mean 1

signals:
    void languageChanged(int language);

private:
    int active_ = 1;
    QTranslator* translator_ = nullptr;
};
