/*
 * Decodes the first record of the folder's Config.dat, passes it to the caller's change and writes
 * the encoded result back from offset zero.
 */
#include "AppDirConfig.h"

#include <QFile>

bool editAppDirConfig(const QString& appDir, const std::function<void(ConfigRecord&)>& change) {
    QFile file(appDir + QStringLiteral("/Config.dat"));
    if (!file.open(QIODevice::ReadWrite)) return false;
    QByteArray bytes = file.readAll();
    if (bytes.size() < kConfigRecordSize) return false;
    ConfigRecord rec = ConfigRecord::decode(bytes);
    change(rec);
    const QByteArray encoded = rec.encode();
    return file.seek(0) && file.write(encoded) == encoded.size();
}
