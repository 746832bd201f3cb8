#pragma once

#include "app/components/Card.h"

#include <QtQml/qqmlregistration.h>

namespace ledgerwick {

/** The privacy statement: a full-screen card without fog that its back button hides. */
class PrivacyPolicyView : public Card
{
    Q_OBJECT
    QML_ELEMENT
    /** The statement, one paragraph per line. */
    Q_PROPERTY(QString statementText READ statementText CONSTANT)
public:
    explicit PrivacyPolicyView(QQuickItem *parent = nullptr);

    /** The statement built into the app, without its byte-order mark. */
    static QString statementText();
    Q_INVOKABLE void backButton_clickHandler() { setVisible(false); }
};

} // namespace ledgerwick
