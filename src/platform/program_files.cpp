/*
 * Copies the sound files compiled into the program's Qt resources into a program folder. Files
 * already present are skipped, so sounds already on disk are kept. Files that cannot be read or
 * written are passed over silently.
 */
#include "platform/program_files.h"

#include <QDir>
#include <QFile>

#include "store/files.h"

// Q_INIT_RESOURCE has to be used outside any namespace, which is why this wrapper sits at file
// scope.
static void initSoundResources() { Q_INIT_RESOURCE(sounds); }

namespace qvl {

void installSounds(const ProgramFolder& folder) {
    initSoundResources();
    auto copyAll = [](const QString& resourceDir, const std::string& targetDir) {
        for (const QString& name : QDir(resourceDir).entryList(QDir::Files)) {
            const std::string target = targetDir + name.toStdString();
            if (fileExists(target)) continue;
            QFile in(resourceDir + "/" + name);
            if (!in.open(QIODevice::ReadOnly)) continue;
            const QByteArray bytes = in.readAll();
            // A sound that cannot be copied is simply not played.
            (void)writeFileAtomic(target, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        }
    };
    copyAll(":/sounds", folder.root());
    // The alarm folder is created before anything is copied into it, since writes into a missing
    // folder would fail.
    folder.createFolder(names::AlarmSounds);
    copyAll(":/alarms", folder.path(names::AlarmSounds) + "/");
}

}  // namespace qvl
