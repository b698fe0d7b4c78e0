// A seat at a shared table as the windows see it: the room's connection
// (table_client::RoomConnection) runs on its own thread, and everything it
// tells reaches this object's thread through queued calls, so that the
// windows read and change their state on their own thread only and never
// wait on the network.
//
// It keeps what the windows show: the room's log as received (every record
// once, in order), the people, the chain's fingerprint, the state of the
// connection in one sentence, and the rolls this program sent.
#pragma once

#include <QObject>
#include <QString>
#include <map>
#include <memory>
#include <vector>

#include "table_client/room_connection.h"
#include "table_core/room_log.h"
#include "table_core/sent_requests.h"

namespace table_window {

class TableSession final : public QObject, public table_client::RoomListener {
    Q_OBJECT

  public:
    // Joins at once; `network` must outlive the session.
    TableSession(table_client::Network& network, table_client::JoinRequest join,
                 QObject* parent = nullptr);
    // Leaves the table: the connection's thread is ended and joined.
    ~TableSession() override;

    const table_client::RoomLink& room() const { return m_join.room; }
    // "http://host:port/r/CODE", the key of the room in the roll log.
    QString roomLink() const;
    const table_client::Welcome& welcome() const { return m_welcome; }
    bool joined() const { return m_state == table_client::LinkState::Connected; }
    bool ended() const { return m_state == table_client::LinkState::Ended; }
    table_client::LinkState state() const { return m_state; }
    // Why the connection is not there, or empty.
    QString stateSentence() const { return m_stateSentence; }
    const std::vector<table_client::Person>& people() const { return m_people; }
    // The room's log as received, for the feed and the checker.
    const table_core::RoomLog& log() const { return m_log; }
    // The first 8 hex digits of the chain after the last record, or empty.
    QString fingerprint() const;
    // The rolls sent from this seat in this session, with their seqs once
    // answered.
    const std::vector<table_core::SentRequest>& sent() const { return m_sent; }

    // Sends `request` (its nonce made here when empty); returns the nonce.
    std::string roll(table_core::RollRequest request);
    void ask(std::int64_t player, const table_core::RollSpec& dicePool);
    void reveal();
    void remove(std::int64_t player);
    void lock();
    void close();

  signals:
    void linkChanged();
    void seatTaken();
    void peopleUpdated();
    void feedGrew();
    // The roll sent with `nonce` came back: `message` is its record, or a
    // blind roll's hidden view.
    void rollCame(const std::string& nonce, const table_core::RecordMessage& message);
    // The table refused a roll (`nonce`) or a command (empty `nonce`).
    void tableRefused(const std::string& nonce, const QString& sentence);
    void roomLocked();

  private:
    // RoomListener: called on the connection's thread; each is handed on
    // (public only so that the connection can be given this object).
    void stateChanged(table_client::LinkState state, const std::string& sentence) override;
    void welcomed(const table_client::Welcome& welcome) override;
    void peopleChanged(const std::vector<table_client::Person>& people) override;
    void recordReceived(const table_core::RecordMessage& message) override;
    void rollAnswered(const std::string& nonce, const table_core::RecordMessage& message) override;
    void refused(const std::string& nonce, const std::string& code,
                 const std::string& sentence) override;
    void lockedChanged(bool locked) override;

    table_client::JoinRequest m_join;
    table_client::Welcome m_welcome{};
    table_client::LinkState m_state = table_client::LinkState::Connecting;
    QString m_stateSentence;
    std::vector<table_client::Person> m_people;
    table_core::RoomLog m_log;
    std::vector<table_core::SentRequest> m_sent;
    std::unique_ptr<table_client::RoomConnection> m_connection;  // last: stopped first
};

}  // namespace table_window
