// The AT-SPI bus as the test tools that play a screen reader reach it:
// its address, from its launcher on the session bus, and assistive
// technology turned on (org.a11y.Status.IsEnabled), as a screen reader
// does when it starts.
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QString>

namespace testing_support {

inline QString atspiBusAddress() {
    QDBusMessage ask = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.a11y.Bus", "GetAddress");
    const QDBusReply<QString> reply = QDBusConnection::sessionBus().call(ask);
    return reply.isValid() ? reply.value() : QString();
}

inline bool enableAssistiveTechnology() {
    QDBusMessage set = QDBusMessage::createMethodCall("org.a11y.Bus", "/org/a11y/bus",
                                                      "org.freedesktop.DBus.Properties", "Set");
    set << QString("org.a11y.Status") << QString("IsEnabled")
        << QVariant::fromValue(QDBusVariant(true));
    return QDBusConnection::sessionBus().call(set).type() == QDBusMessage::ReplyMessage;
}

}  // namespace testing_support
