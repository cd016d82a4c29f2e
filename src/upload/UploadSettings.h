#pragma once

#include <QString>

namespace vanto {

// The installation's settings for sending the database, read from the
// [Upload] group of vanto.ini beside vanto.mdb. No password is built into
// the program; what is missing is named so the staff know what to fill in.
struct UploadSettings
{
    QString host;            // Upload/Host
    int port = 21;           // Upload/Port
    QString user;            // Upload/User, "vanto" when not given
    QString password;        // Upload/Password
    QString archivePassword; // Upload/ArchivePassword
    bool passive = false;    // Upload/Passive: active FTP unless set
    bool tls = false;        // Upload/Tls: explicit FTPS with certificate checks
    // Upload/CaFile: certificates to trust besides the system's (PEM); a
    // relative path is taken from vanto.ini's folder.
    QString caFile;
    // Upload/AutoSend: the household's snapshot is sent without asking after
    // each finalized day and at File / Exit; off unless the staff set it.
    bool autoSend = false;

    // The settings file that belongs to a database file.
    static QString settingsPathFor(const QString &databasePath);
    static UploadSettings load(const QString &iniPath);

    // The key ("Upload/Password") of the first setting that is missing or not
    // valid; empty when the settings are complete.
    QString problem() const;
};

} // namespace vanto
