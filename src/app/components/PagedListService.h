#pragma once

#include "IInfiniteListService.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** Lets a QML page serve pages: it announces each page asked for and answers through the provider. */
class PagedListService : public QObject, public IInfiniteListService
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(ledgerwick::IInfiniteListService)
    Q_PROPERTY(int itemsPerPage READ itemsPerPage WRITE setItemsPerPage NOTIFY itemsPerPageChanged)
public:
    explicit PagedListService(QObject *parent = nullptr) : QObject(parent) { }

    int itemsPerPage() const override { return m_itemsPerPage; }
    void setItemsPerPage(int n)
    {
        n = std::max(1, n);
        if (n == m_itemsPerPage)
            return;
        m_itemsPerPage = n;
        emit itemsPerPageChanged();
    }
    void loadPage(int page) override { emit pageRequested(page); }

signals:
    void itemsPerPageChanged();
    void pageRequested(int page);

private:
    int m_itemsPerPage = 15;
};

} // namespace ledgerwick
