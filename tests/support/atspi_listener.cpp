// Listens on the AT-SPI bus as a screen reader does: turns assistive
// technology on (org.a11y.Status.IsEnabled), registers for changes of
// accessible names, and prints one line for each change an application
// announces, with the name a screen reader then reads:
//   name: This session: 1 roll, luck 75% on average (too few rolls to tell)
// (line breaks inside a name written as "\n"). Prints "listening" once it
// is registered; ends after SECONDS (60 unless given).
//   atspi_listener [SECONDS]
// Needs a session bus with the AT-SPI bus launcher (at-spi2-core) on it.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QObject>
#include <QTimer>
#include <cstdio>

#include "support/atspi_bus.h"

namespace {

constexpr const char* kBusName = "a11y";

void printLine(const QString& line) {
    std::fputs(qPrintable(line + '\n'), stdout);
    std::fflush(stdout);
}

}  // namespace

class NameListener final : public QObject {
    Q_OBJECT

  public slots:
    void onPropertyChange(const QDBusMessage& message) {
        if (message.arguments().value(0).toString() != "accessible-name") return;
        QDBusMessage ask = QDBusMessage::createMethodCall(message.service(), message.path(),
                                                          "org.freedesktop.DBus.Properties", "Get");
        ask << QString("org.a11y.atspi.Accessible") << QString("Name");
        const QDBusReply<QDBusVariant> name = QDBusConnection(kBusName).call(ask);
        if (!name.isValid()) return;
        printLine("name: " + name.value().variant().toString().replace('\n', "\\n"));
    }
};

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? QString(argv[1]).toInt() : 60;
    const QString address = testing_support::atspiBusAddress();
    if (address.isEmpty() || !testing_support::enableAssistiveTechnology()) {
        std::fputs("no AT-SPI bus on the session bus\n", stderr);
        return 2;
    }
    QDBusConnection bus = QDBusConnection::connectToBus(address, kBusName);
    NameListener listener;
    bus.connect(QString(), QString(), "org.a11y.atspi.Event.Object", "PropertyChange", &listener,
                SLOT(onPropertyChange(QDBusMessage)));
    QDBusMessage reg =
        QDBusMessage::createMethodCall("org.a11y.atspi.Registry", "/org/a11y/atspi/registry",
                                       "org.a11y.atspi.Registry", "RegisterEvent");
    reg << QString("object:property-change:accessible-name") << QStringList() << QString();
    if (bus.call(reg).type() != QDBusMessage::ReplyMessage) {
        std::fputs("the AT-SPI registry refused the listener\n", stderr);
        return 2;
    }
    printLine("listening");
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    return app.exec();
}

#include "atspi_listener.moc"
