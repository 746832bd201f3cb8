#pragma once

#include <QMetaObject>

#include <functional>

class QObject;

namespace ledgerwick {

class Model;

/**
 * Follows a model's form factor for one receiver: the handler runs at once, whenever the model's
 * form factor is replaced and whenever the current one changes; a replaced one is no longer
 * followed. A new follow() or stop() drops the earlier connections. Keep it a member of the
 * receiver, so it never outlives it.
 */
class FormFactorFollower
{
public:
    FormFactorFollower() = default;
    FormFactorFollower(const FormFactorFollower &) = delete;
    FormFactorFollower &operator=(const FormFactorFollower &) = delete;
    ~FormFactorFollower() { stop(); }

    void follow(Model *model, QObject *receiver, std::function<void()> changed);
    void stop();

private:
    QMetaObject::Connection m_model;
    QMetaObject::Connection m_value;
};

} // namespace ledgerwick
