#pragma once

#include <QApplication>

namespace ledgerwick {

/** The application: an exception that escapes an event handler is reported, and the app goes on. */
class GuardedApplication : public QApplication
{
public:
    using QApplication::QApplication;
    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace ledgerwick
