#pragma once
// Running the render tool's command line that "Copier la commande" gives, as a user
// pasting it into a shell does.

#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

// Runs a command line in a POSIX shell in dir, with the render tool first on PATH; true
// when it ends with status 0. Its standard error goes to errors.
inline bool RunInShell(const QString& command, const QString& dir, QString* errors)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(G3D_RENDER_TOOL)).absolutePath() +
                                           QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
    const bool ok = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    *errors = QString::fromLocal8Bit(p.readAllStandardError());
    return ok;
}
