#include "platform/desktop_mail.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace qvl {

namespace {

QString program() { return QStandardPaths::findExecutable(QStringLiteral("xdg-email")); }

// The card texts are Latin-1 with CR LF line ends; a mail body wants plain
// line feeds.
QString fromLatin1Text(const std::string& text) {
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

bool XdgMailProgram::available() const { return !program().isEmpty(); }

bool XdgMailProgram::compose(const std::string& subject, const std::string& body) {
    const QString path = program();
    if (path.isEmpty()) return false;
    // Options and their values as separate arguments: nothing the texts
    // hold is read as an option or by a shell.
    const QStringList args{QStringLiteral("--utf8"), QStringLiteral("--subject"), fromLatin1Text(subject),
                           QStringLiteral("--body"), fromLatin1Text(body)};
    return QProcess::startDetached(path, args);
}

}  // namespace qvl
