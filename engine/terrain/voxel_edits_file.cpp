/*
 * Packs a terrain's changed chunks into one byte string, unpacks them again, and saves them to
 * disk. EncodeVoxelEdits writes a header and then each chunk through RawChunk and zlib;
 * DecodeVoxelEdits walks the same order with a Reader and stops at the first mismatch, setting
 * error. WriteVoxelEditsFile encodes everything in memory before it opens a file. The order of
 * fields must stay the same in both directions.
 */
#include "engine/terrain/voxel_edits_file.h"

#include <zlib.h>

#include <cstdio>
#include <cstring>
#include <system_error>
#include <vector>

#include "engine/core/regular_file.h"

namespace engine {
namespace {

constexpr char kMagic[4] = {'H', 'V', 'O', 'X'};
constexpr std::size_t kRawChunkBytes = 2 * static_cast<std::size_t>(kVoxelChunkSamples);

// Emits the lowest byte first whatever the host's byte order: 513 becomes 1, 2, 0, 0.
void PutU32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Walks the bytes front to back; a failed read leaves at_ where it was. at_ never passes the end,
// so size minus at_ cannot wrap around.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool U32(std::uint32_t& v) {
    if (bytes_.size() - at_ < 4) return false;
    v = 0;
    for (int i = 0; i < 4; ++i)
      v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes_[at_ + i])) << (8 * i);
    at_ += 4;
    return true;
  }
  bool Bytes(std::size_t n, std::string_view& out) {
    if (bytes_.size() - at_ < n) return false;
    out = bytes_.substr(at_, n);
    at_ += n;
    return true;
  }
  bool AtEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  std::size_t at_ = 0;
};

// Lays out all densities, then all textures: sample i lands at i and 32768 + i. At also expands a
// uniform chunk, so the result is 65536 bytes either way.
std::string RawChunk(const VoxelChunkData& data) {
  std::string raw(kRawChunkBytes, '\0');
  for (int i = 0; i < kVoxelChunkSamples; ++i) {
    const VoxelSample s = data.At(i);
    raw[static_cast<std::size_t>(i)] = static_cast<char>(s.density);
    raw[static_cast<std::size_t>(kVoxelChunkSamples + i)] = static_cast<char>(s.texture);
  }
  return raw;
}

}  // namespace

std::string EncodeVoxelEdits(const VoxelEdits& edits) {
  std::string out(kMagic, sizeof(kMagic));
  PutU32(out, kVoxelEditsVersion);
  for (int a = 0; a < 3; ++a) PutU32(out, static_cast<std::uint32_t>(edits.chunks[a]));
  std::uint32_t sizeBits = 0;
  std::memcpy(&sizeBits, &edits.voxelSize, sizeof(sizeBits));
  PutU32(out, sizeBits);
  // With no changed chunks the output ends here, at 28 bytes: 4 of magic and six 4-byte fields.
  PutU32(out, static_cast<std::uint32_t>(edits.changed.size()));
  std::vector<Bytef> packed;
  for (const auto& [index, data] : edits.changed) {
    const std::string raw = RawChunk(data);
    // length goes in as the buffer's capacity and comes back as the compressed size, so only that
    // many bytes are appended.
    uLongf length = compressBound(static_cast<uLong>(raw.size()));
    packed.resize(length);
    compress2(packed.data(), &length, reinterpret_cast<const Bytef*>(raw.data()),
              static_cast<uLong>(raw.size()), Z_BEST_SPEED);
    PutU32(out, static_cast<std::uint32_t>(index));
    PutU32(out, static_cast<std::uint32_t>(length));
    out.append(reinterpret_cast<const char*>(packed.data()), length);
  }
  return out;
}

std::optional<VoxelEdits> DecodeVoxelEdits(std::string_view bytes, glm::ivec3 chunks,
                                           float voxelSize, std::string& error) {
  if (bytes.size() < sizeof(kMagic) || std::memcmp(bytes.data(), kMagic, sizeof(kMagic)) != 0) {
    error = "not a terrain edits file";
    return std::nullopt;
  }
  Reader in(bytes.substr(sizeof(kMagic)));
  std::uint32_t version = 0, x = 0, y = 0, z = 0, sizeBits = 0, count = 0;
  if (!in.U32(version)) {
    error = "the file is cut short";
    return std::nullopt;
  }
  if (version != kVoxelEditsVersion) {
    error = "format version " + std::to_string(version) + " is not " +
            std::to_string(kVoxelEditsVersion);
    return std::nullopt;
  }
  if (!in.U32(x) || !in.U32(y) || !in.U32(z) || !in.U32(sizeBits) || !in.U32(count)) {
    error = "the file is cut short";
    return std::nullopt;
  }
  VoxelEdits edits;
  std::memcpy(&edits.voxelSize, &sizeBits, sizeof(sizeBits));
  // Widening to 64 bits keeps a stored 0xFFFFFFFF from matching a count of -1. The voxel size was
  // saved bit for bit, so exact equality works, and NaN is refused.
  if (static_cast<std::int64_t>(x) != chunks.x || static_cast<std::int64_t>(y) != chunks.y ||
      static_cast<std::int64_t>(z) != chunks.z || !(edits.voxelSize == voxelSize)) {
    error = "the edits belong to another grid";
    return std::nullopt;
  }
  edits.chunks = chunks;
  // Multiplied in 64 bits: 2000 chunks a side make 8,000,000,000, too many for 32.
  const std::uint64_t total = static_cast<std::uint64_t>(x) * y * z;
  if (count > total) {
    error = "more chunks than the terrain has";
    return std::nullopt;
  }
  std::vector<Bytef> raw(kRawChunkBytes);
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t index = 0, length = 0;
    std::string_view packed;
    if (!in.U32(index) || !in.U32(length) || !in.Bytes(length, packed)) {
      error = "the file is cut short";
      return std::nullopt;
    }
    if (index >= total) {
      error = "chunk index " + std::to_string(index) + " is out of range";
      return std::nullopt;
    }
    // The buffer holds exactly one chunk: longer data makes uncompress fail, shorter data shows up
    // in rawLength.
    uLongf rawLength = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawLength, reinterpret_cast<const Bytef*>(packed.data()),
                   static_cast<uLong>(packed.size())) != Z_OK ||
        rawLength != raw.size()) {
      error = "chunk " + std::to_string(index) + " does not decompress to one chunk";
      return std::nullopt;
    }
    VoxelChunkData data;
    data.samples.resize(kVoxelChunkSamples);
    for (int s = 0; s < kVoxelChunkSamples; ++s) {
      VoxelSample& v = data.samples[static_cast<std::size_t>(s)];
      // A stored -128 is raised to -127, the lowest density the grid uses.
      v.density = std::max<std::int8_t>(static_cast<std::int8_t>(raw[static_cast<std::size_t>(s)]),
                                        kVoxelAir);
      v.texture = raw[static_cast<std::size_t>(kVoxelChunkSamples + s)];
    }
    data.Compact();
    // A repeated index replaces the chunk read earlier.
    edits.changed[static_cast<int>(index)] = std::move(data);
  }
  if (!in.AtEnd()) {
    error = "bytes follow the last chunk";
    return std::nullopt;
  }
  return edits;
}

bool WriteVoxelEditsFile(const std::filesystem::path& path, const VoxelEdits& edits,
                         std::string& error) {
  const std::string bytes = EncodeVoxelEdits(edits);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  std::filesystem::path temp = path;
  // Appending to the name keeps the temporary file in the same folder as the target of the rename.
  temp += ".tmp";
  std::FILE* file = OpenRegularFile(temp, "wb", error);
  if (!file) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const bool flushed = std::fflush(file) == 0;
  const bool closed = std::fclose(file) == 0;
  // Tested only after fclose, so the file is closed even when writing failed; buffered data may
  // fail as late as the flush or the close.
  if (!written || !flushed || !closed) {
    error = "cannot write " + temp.string();
    std::filesystem::remove(temp, ec);
    return false;
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is built first because remove reuses ec.
    error = "cannot rename " + temp.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace engine
