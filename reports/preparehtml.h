#pragma once

#include <QString>

class QTextStream;

/// A copy of a report in which every picture (an <img src="path"> of a PNG or JPEG file)
/// is embedded as Base64 data, so the document stands alone. A picture that cannot be
/// read is embedded with empty data.
QString prepareHtml(const QString &html);
/// Writes prepareHtml(html) to the stream.
void writePreparedHtml(const QString &html, QTextStream &out);
