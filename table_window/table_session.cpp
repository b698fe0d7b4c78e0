/*
 * Keeps one seat's view of a room on the session object's thread, while the connection reports
 * from its own. Commands go straight to m_connection. What comes back arrives through the listener
 * methods, each of which queues a lambda that first updates the members and then emits a signal,
 * so a slot reads the new state. The log grows only through recordReceived, while a roll's answer
 * fills in its seq in m_sent, matched by nonce.
 */
#include "table_window/table_session.h"

#include <QMetaObject>

#include "table_client/table_session.h"
#include "table_core/chain.h"
#include "table_core/limits.h"
#include "table_core/hashing.h"

namespace table_window {

namespace {

QString fromStd(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

// The connection is made last because it is handed this object and m_join and may report at once;
// such reports wait in the event queue until the constructor is done.
TableSession::TableSession(table_client::Network& network, table_client::JoinRequest join,
                           QObject* parent)
    : QObject(parent), m_join(std::move(join)) {
    m_log.room = m_join.room.code;
    m_connection = std::make_unique<table_client::RoomConnection>(network, *this, m_join);
}

TableSession::~TableSession() {
    // Joined before the members it tells go; calls already queued to this
    // object are dropped with it.
    m_connection.reset();
}

QString TableSession::roomLink() const { return fromStd(table_client::linkText(m_join.room)); }

QString TableSession::fingerprint() const {
    // Walks back from the newest record, since an item may carry no chain value: if only the last
    // one lacks it, the record before gives the fingerprint.
    for (auto item = m_log.items.rbegin(); item != m_log.items.rend(); ++item) {
        if (item->chain) {
            return fromStd(table_core::toHex(*item->chain).substr(0, table_core::kFingerprintDigits));
        }
    }
    return {};
}

std::string TableSession::roll(table_core::RollRequest request) {
    if (request.nonce.empty()) request.nonce = table_client::makeNonce();
    // Kept before it is sent, with no seq yet, so that the answer or refusal finds it by its
    // nonce.
    m_sent.push_back({.seq = std::nullopt, .request = request});
    m_connection->roll(request);
    return request.nonce;
}

void TableSession::ask(std::int64_t player, const table_core::RollSpec& dicePool) {
    m_connection->ask(player, dicePool);
}
void TableSession::reveal() { m_connection->reveal(); }
void TableSession::remove(std::int64_t player) { m_connection->remove(player); }
void TableSession::lock() { m_connection->lock(); }
void TableSession::close() { m_connection->close(); }

// Each call copies what it was told and runs again on this object's thread.

void TableSession::stateChanged(table_client::LinkState state, const std::string& sentence) {
    QMetaObject::invokeMethod(
        this,
        [this, state, sentence] {
            m_state = state;
            m_stateSentence = fromStd(sentence);
            emit linkChanged();
        },
        Qt::QueuedConnection);
}

void TableSession::welcomed(const table_client::Welcome& welcome) {
    QMetaObject::invokeMethod(
        this,
        [this, welcome] {
            m_welcome = welcome;
            // An empty token leaves the one already held in place.
            if (!welcome.token.empty()) m_join.token = welcome.token;
            emit seatTaken();
        },
        Qt::QueuedConnection);
}

void TableSession::peopleChanged(const std::vector<table_client::Person>& people) {
    QMetaObject::invokeMethod(
        this,
        [this, people] {
            m_people = people;
            emit peopleUpdated();
        },
        Qt::QueuedConnection);
}

void TableSession::recordReceived(const table_core::RecordMessage& message) {
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            // Queued calls from one thread run in the order they were posted, so the log keeps the
            // order of arrival.
            m_log.items.push_back(message);
            emit feedGrew();
        },
        Qt::QueuedConnection);
}

void TableSession::rollAnswered(const std::string& nonce,
                                const table_core::RecordMessage& message) {
    QMetaObject::invokeMethod(
        this,
        [this, nonce, message] {
            for (table_core::SentRequest& sent : m_sent) {
                if (sent.request.nonce == nonce) sent.seq = table_core::seqOf(message.item);
            }
            emit rollCame(nonce, message);
        },
        Qt::QueuedConnection);
}

void TableSession::refused(const std::string& nonce, const std::string& /*code*/,
                           const std::string& sentence) {
    QMetaObject::invokeMethod(
        this,
        [this, nonce, sentence] {
            // A refused roll must not stay among the requests the log is checked against. A
            // refusal with an empty nonce removes nothing.
            std::erase_if(m_sent, [&nonce](const table_core::SentRequest& sent) {
                return !nonce.empty() && sent.request.nonce == nonce;
            });
            emit tableRefused(nonce, fromStd(sentence));
        },
        Qt::QueuedConnection);
}

void TableSession::lockedChanged(bool locked) {
    QMetaObject::invokeMethod(
        this,
        [this, locked] {
            // Only the flag changes; the name and the game master mark stay as the last welcome
            // gave them.
            m_welcome.locked = locked;
            emit roomLocked();
        },
        Qt::QueuedConnection);
}

}  // namespace table_window
