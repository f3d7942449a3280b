#pragma once

#include <QString>

class QTextStream;

/// The program's pictures folder: "images/" beside the executable.
QString picturesFolder();

/// A copy of a report in which every picture the report frame wrote (reportPictures)
/// that is a PNG or JPEG file under the pictures folder, named by its absolute path, is
/// embedded as Base64 data, so the document stands alone; its srcset (the copy for dense
/// screens) is left out. Everything else, and a picture that cannot be read, is left as
/// it was written.
QString prepareHtml(const QString &html);
QString prepareHtml(const QString &html, const QString &picturesDir);

/// Writes prepareHtml(html) to the stream.
void writePreparedHtml(const QString &html, QTextStream &out);
void writePreparedHtml(const QString &html, QTextStream &out, const QString &picturesDir);

/// Writes prepareHtml(html, picturesDir) as UTF-8 to the file at \a path. A regular file
/// is replaced only once the whole document is written, so a failure never leaves a
/// truncated file behind. Returns false with the reason in \a error.
bool writePreparedHtmlFile(const QString &path, const QString &html, const QString &picturesDir, QString *error);
