// Plays ".wav" files asynchronously, without a default sound.
#pragma once

#include <QObject>
#include <string>

namespace qvl {

class SoundPlayer : public QObject {
public:
    explicit SoundPlayer(QObject* parent = nullptr) : QObject(parent) {}
    // Starts playing the file; a missing or unreadable file plays nothing.
    void play(const std::string& path);
};

}  // namespace qvl
