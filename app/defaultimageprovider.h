#pragma once

#include <QQuickImageProvider>

// The glyphs that the control style takes from "image://default/<name>/<colour>": the check
// mark ("check"), the combo box's double arrow ("double-arrow") and the dial's handle
// ("dial-indicator"), painted at the requested size in the colour that the address names.
// Qt no longer carries a provider of that name, so the program registers this one.
//
// An unknown name or an unreadable colour gives a null image, which the image item reports.
class DefaultImageProvider : public QQuickImageProvider
{
public:
    DefaultImageProvider();

    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

    // The size that a request without a size gets, as the images of the Default style had.
    static QSize naturalSize(const QString &name);
};
