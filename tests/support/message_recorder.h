#pragma once

#include "platform/message.h"

#include <QList>
#include <QString>

// Records every message instead of showing a modal box, for as long as it lives.
class MessageRecorder final : public MessagePresenter {
 public:
  struct Message {
    QString title;
    QString text;
    bool operator==(const Message&) const = default;
  };

  MessageRecorder() { SetMessagePresenter(this); }
  ~MessageRecorder() override { SetMessagePresenter(nullptr); }
  MessageRecorder(const MessageRecorder&) = delete;
  MessageRecorder& operator=(const MessageRecorder&) = delete;

  void present(const QString& title, const QString& text) override {
    messages.append({title, text});
  }

  QStringList texts() const {
    QStringList result;
    for (const Message& message : messages) {
      result.append(message.text);
    }
    return result;
  }

  QList<Message> messages;
};
