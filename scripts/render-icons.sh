#!/bin/sh
# Renders the application icon (resources/icons/rostrix.svg) into the PNG
# sizes the desktop's icon theme wants (resources/icons/hicolor/NxN/apps/
# rostrix.png). The PNGs are committed; run this again after changing the SVG.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/render.cpp" <<'CPP'
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int size = QString::fromLatin1(argv[2]).toInt();
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image.save(QString::fromLocal8Bit(argv[3])) ? 0 : 1;
}
CPP
# shellcheck disable=SC2046
g++ -std=c++20 -fPIC -o "$work/render" "$work/render.cpp" $(pkg-config --cflags --libs Qt6Svg Qt6Gui)
for size in 16 22 24 32 48 64 128 256; do
  folder="$here/resources/icons/hicolor/${size}x${size}/apps"
  mkdir -p "$folder"
  QT_QPA_PLATFORM=offscreen "$work/render" "$here/resources/icons/rostrix.svg" "$size" "$folder/rostrix.png"
done
echo "icons written to resources/icons/hicolor"
