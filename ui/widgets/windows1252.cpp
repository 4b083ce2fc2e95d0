// SPDX-FileCopyrightText: 2026 The Bitlupe developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/widgets/windows1252.h"

#include <QHash>
#include <QStringDecoder>

#include <array>

namespace {

struct TCodePage {
    std::array<QChar, 256> ToUnicode;
    QHash<char16_t, unsigned char> FromUnicode;
};

// Built once from Qt's codec, one byte at a time, so that the two directions are each
// other's inverse by construction. Where the codec has no single character of its own for
// a byte (or no windows-1252 codec exists), the byte keeps its Latin-1/C1 code point.
TCodePage BuildCodePage() {
    TCodePage page;
    QStringDecoder decoder("windows-1252", QStringConverter::Flag::Stateless);
    for (int code = 0; code < 256; ++code) {
        const char byte = static_cast<char>(code);
        QChar mapped(static_cast<char16_t>(code));
        if (decoder.isValid()) {
            const QString decoded = decoder(QByteArrayView(&byte, 1));
            if (!decoder.hasError() && decoded.size() == 1 &&
                decoded[0] != QChar::ReplacementCharacter &&
                !page.FromUnicode.contains(decoded[0].unicode()))
                mapped = decoded[0];
            decoder.resetState();
        }
        page.ToUnicode[code] = mapped;
        page.FromUnicode.insert(mapped.unicode(), static_cast<unsigned char>(code));
    }
    return page;
}

const TCodePage& CodePage() {
    static const TCodePage page = BuildCodePage();
    return page;
}

} // namespace

QChar FromWindows1252(unsigned char code) {
    return CodePage().ToUnicode[code];
}

QString FromWindows1252(std::string_view bytes) {
    const auto& toUnicode = CodePage().ToUnicode;
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes)
        *out++ = toUnicode[static_cast<unsigned char>(byte)];
    return text;
}

TEncodeResult ToWindows1252(QStringView text) {
    const auto& fromUnicode = CodePage().FromUnicode;
    TEncodeResult result;
    result.Bytes.reserve(static_cast<std::size_t>(text.size()));
    qsizetype position = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        ++position;
        const QChar c = text[i];
        qsizetype length = 1;
        auto found = fromUnicode.constEnd();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        else
            found = fromUnicode.constFind(c.unicode());
        if (found != fromUnicode.constEnd()) {
            result.Bytes.push_back(static_cast<char>(found.value()));
        } else {
            result.Bytes.push_back('?');
            if (result.Ok) {
                result.Ok = false;
                result.FirstBadIndex = position;
                result.FirstBadCharacter = text.mid(i, length).toString();
            }
        }
        i += length - 1;
    }
    return result;
}
