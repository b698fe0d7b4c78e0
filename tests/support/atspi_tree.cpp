// Reads a window as a screen reader finds it on the AT-SPI bus: turns
// assistive technology on, waits for a window
// whose accessible name is TITLE in any application, and prints one line
// for each object inside it that shows on the screen, with its role and
// its name as a screen reader reads them:
//   push button	Copy the link for players
// (tab-separated; line breaks inside a name written as "\n"). Ends with
// status 1 when no such window shows within SECONDS (20 unless given).
//   atspi_tree TITLE [SECONDS]
// Needs a session bus with the AT-SPI bus launcher (at-spi2-core) on it.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QThread>
#include <cstdio>

#include "support/atspi_bus.h"

namespace {

constexpr const char* kBusName = "a11y";
constexpr const char* kAccessible = "org.a11y.atspi.Accessible";
// AT-SPI's state "showing": the object is on the screen.
constexpr int kStateShowing = 25;

struct ObjectRef {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& argument, const ObjectRef& ref) {
    argument.beginStructure();
    argument << ref.service << ref.path;
    argument.endStructure();
    return argument;
}
const QDBusArgument& operator>>(const QDBusArgument& argument, ObjectRef& ref) {
    argument.beginStructure();
    argument >> ref.service >> ref.path;
    argument.endStructure();
    return argument;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectRef)

namespace {

QDBusMessage call(const ObjectRef& ref, const QString& method) {
    return QDBusConnection(kBusName).call(
        QDBusMessage::createMethodCall(ref.service, ref.path.path(), kAccessible, method), QDBus::Block,
        5000);
}

QList<ObjectRef> children(const ObjectRef& ref) {
    const QDBusMessage reply = call(ref, "GetChildren");
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) return {};
    return qdbus_cast<QList<ObjectRef>>(reply.arguments().at(0).value<QDBusArgument>());
}

QString nameOf(const ObjectRef& ref) {
    QDBusMessage ask = QDBusMessage::createMethodCall(ref.service, ref.path.path(),
                                                      "org.freedesktop.DBus.Properties", "Get");
    ask << QString(kAccessible) << QString("Name");
    const QDBusReply<QDBusVariant> name = QDBusConnection(kBusName).call(ask, QDBus::Block, 5000);
    return name.isValid() ? name.value().variant().toString() : QString();
}

QString roleOf(const ObjectRef& ref) {
    const QDBusMessage reply = call(ref, "GetRoleName");
    return reply.arguments().value(0).toString();
}

bool showing(const ObjectRef& ref) {
    const QDBusMessage reply = call(ref, "GetState");
    if (reply.arguments().isEmpty()) return false;
    QList<uint> states;
    reply.arguments().at(0).value<QDBusArgument>() >> states;
    return !states.isEmpty() && (states.at(0) & (1U << kStateShowing)) != 0;
}

void printTree(const ObjectRef& ref, int depth) {
    // A table's rows can be many; what is inside a window is a few hundred.
    if (depth > 12) return;
    for (const ObjectRef& child : children(ref)) {
        if (!showing(child)) continue;
        std::printf("%s\t%s\n", qPrintable(roleOf(child)),
                    qPrintable(nameOf(child).replace('\n', "\\n")));
        printTree(child, depth + 1);
    }
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: atspi_tree TITLE [SECONDS]\n", stderr);
        return 2;
    }
    const QString title = QString::fromLocal8Bit(argv[1]);
    const int seconds = argc > 2 ? QString(argv[2]).toInt() : 20;
    qDBusRegisterMetaType<ObjectRef>();
    qDBusRegisterMetaType<QList<ObjectRef>>();
    const QString address = testing_support::atspiBusAddress();
    if (address.isEmpty() || !testing_support::enableAssistiveTechnology()) {
        std::fputs("no AT-SPI bus on the session bus\n", stderr);
        return 2;
    }
    QDBusConnection::connectToBus(address, kBusName);
    const ObjectRef root{"org.a11y.atspi.Registry", QDBusObjectPath("/org/a11y/atspi/accessible/root")};
    // The applications register, and their windows show, in their own time.
    const QDeadlineTimer deadline(seconds * 1000);
    do {
        for (const ObjectRef& application : children(root)) {
            for (const ObjectRef& window : children(application)) {
                if (nameOf(window) == title && showing(window)) {
                    std::printf("%s\t%s\n", qPrintable(roleOf(window)), qPrintable(title));
                    printTree(window, 0);
                    std::fflush(stdout);
                    return 0;
                }
            }
        }
        QThread::msleep(200);
    } while (!deadline.hasExpired());
    std::fprintf(stderr, "no window named %s on the AT-SPI bus\n", qPrintable(title));
    return 1;
}
