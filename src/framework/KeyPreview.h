#pragma once
#include <QObject>
#include <functional>

class QKeyEvent;
class QWidget;

// Lets a form see the keys typed in any of its controls before the control
// does. The handler returns true to swallow the key.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool(QKeyEvent*)>;
    KeyPreview(QWidget* form, Handler handler);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* form_;
    Handler handler_;
};
