/*
 * Plays a sound file without waiting for it to finish. Each call makes its own QSoundEffect, owned
 * by the player. The effect plays once it has loaded and deletes itself after playing or on a load
 * error. A path that is not a file is ignored.
 */
#include "platform/sound_player.h"

#include <QFileInfo>
#include <QSoundEffect>
#include <QUrl>

namespace qvl {

void SoundPlayer::play(const std::string& path) {
    const QString file = QString::fromLocal8Bit(path.c_str());
    if (!QFileInfo(file).isFile()) return;
    auto* effect = new QSoundEffect(this);
    effect->setSource(QUrl::fromLocalFile(file));
    // One effect per sound, removed when it has played.
    connect(effect, &QSoundEffect::playingChanged, effect, [effect] {
        if (!effect->isPlaying() && effect->status() != QSoundEffect::Loading) effect->deleteLater();
    });
    connect(effect, &QSoundEffect::statusChanged, effect, [effect] {
        if (effect->status() == QSoundEffect::Ready)
            effect->play();
        else if (effect->status() == QSoundEffect::Error)
            effect->deleteLater();
    });
    // Covers a source that is already Ready here, when no status change would follow to start the
    // sound.
    if (effect->status() == QSoundEffect::Ready) effect->play();
}

}  // namespace qvl
