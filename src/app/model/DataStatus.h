/*
 * Holds a load state as one number and tells listeners when it changes. The four flags are
 * computed from that number, so they cannot disagree with each other, and they share its change
 * signal.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The load state of one location's data. */
class DataStatus : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int status READ status WRITE setStatus NOTIFY change)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY change)
    Q_PROPERTY(bool isReady READ isReady NOTIFY change)
    Q_PROPERTY(bool isDirty READ isDirty NOTIFY change)
    Q_PROPERTY(bool isError READ isError NOTIFY change)
public:
    enum : int { INIT = 0, LOADING = 1, READY = 2, ERROR = 3, DIRTY = 4 };

    explicit DataStatus(QObject *parent = nullptr) : QObject(parent) { }

    int status() const { return m_status; }
    void setStatus(int s)
    {
        // Setting the same state again is silent: READY twice gives one ready(), but READY,
        // LOADING, READY gives two.
        if (s == m_status)
            return;
        m_status = s;
        // The new state is stored before this signal, so listeners read the new flags; ready()
        // follows only after them.
        emit change();
        if (s == READY)
            emit ready();
    }
    bool isLoading() const { return m_status == LOADING; }
    bool isReady() const { return m_status == READY; }
    bool isDirty() const { return m_status == DIRTY; }
    bool isError() const { return m_status == ERROR; }

signals:
    void change();
    void ready();

private:
    int m_status = INIT;
};

} // namespace ledgerwick
