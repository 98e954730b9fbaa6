#pragma once
// Decoded resource pictures, kept while a display object shows them and, of the ones no object
// uses any more, only the most recently used up to a bounded size: a screen covered by the next
// one and removed does not keep its pictures decoded, while small pictures shared by many
// screens are not decoded again at every screen. Event thread only. Engine-internal.
#include <QImage>
#include <QString>
#include <cstddef>
#include <optional>

namespace motor::detail {

// How many bytes of pictures no object uses are kept at most: enough for a screen's icons, not for
// its backgrounds.
inline constexpr std::size_t kUnusedPictureBytes = 512 * 1024;

std::optional<QImage> cachedPicture(const QString& path);
// The resource picture at `path` (resources never change): the one kept, the one decoded ahead, or
// decoded now and kept. A null image when it is missing or does not decode.
QImage resourcePicture(const QString& path);
void keepPicture(const QString& path, const QImage& picture);
// Lets go of the pictures over the bound; the engine calls it soon after objects with pictures
// leave the scene.
void trimPictures();
// A trim at the next turn of the event loop (one, however many objects leave at once).
void trimPicturesSoon();
// Bytes of pictures the cache holds, and of those only it holds.
std::size_t cachedPictureBytes();
std::size_t unusedPictureBytes();

}  // namespace motor::detail
