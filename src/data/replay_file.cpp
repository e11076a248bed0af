/*
 * Turns a Replay into the bytes of a file and back. EncodeReplay writes the header, the changed
 * frames and the checkpoints into one payload, which SealReplayPayload packs and wraps;
 * DecodeReplay checks the wrapping, unpacks it and hands the payload to ReadPayload. Frame records
 * hold only differences, so both directions carry a Running state and a table of names from record
 * to record. Each write function and its read partner must therefore handle the same parts in the
 * same order. Damage found deep in the payload travels up as ReplayBytesError and becomes the
 * error text of the result.
 */
#include "data/replay_file.h"

#include <bit>
#include <map>
#include <variant>

#include "data/replay_bytes.h"

namespace contrail {
namespace {

constexpr std::string_view kMagic = "CONTRAIL REPLAY\n";

// What a frame's record holds.
enum Part : std::uint8_t {
  // Bits that are or-ed into a record's first byte; kAllParts is their sum, 1 + 2 + 4 + 8 + 16,
  // and ReadFrame refuses anything above it. A new part needs a new bit and a larger kAllParts.
  kPresses = 1,
  kKeys = 2,
  kButtons = 4,
  kStick = 8,
  kFrameTime = 16,
  kAllParts = 31,
};

// A press's first byte: its kind, and whether it is on the same widget as
// the press before it (the joystick, moved again and again).
constexpr std::uint8_t kKindBits = 7;
// The bit just above the three kind bits, so a valid first byte is never above 15.
constexpr std::uint8_t kSameWidget = 8;

// Names of widgets and switches repeat: each is written in full once, then
// by its number in the order of first use.
class NamesOut {
 public:
  void Write(ReplayBytesWriter& out, const std::string& name) {
    // The size is taken before the insertion, so new names get 0, 1, 2 and so on. Writing A, B, A
    // gives 0 with its text, 1 with its text, then just 0.
    const auto [it, added] = ids_.try_emplace(name, ids_.size());
    out.Varint(it->second);
    if (added) out.Text(name);
  }

 private:
  std::map<std::string, std::uint64_t> ids_;
};

class NamesIn {
 public:
  std::string Read(ReplayBytesReader& in) {
    const std::uint64_t id = in.Varint();
    // Mirrors NamesOut: a number below the table's size is a known name, one equal to it announces
    // a new name whose text follows, and a larger one would leave a gap. Keys, buttons and presses
    // share one table, so reading them in another order would mix up the names.
    if (id < names_.size()) return names_[id];
    if (id > names_.size()) throw ReplayBytesError("damaged: a name used before it is given");
    names_.push_back(in.Text());
    return names_.back();
  }

 private:
  std::vector<std::string> names_;
};

// Decides for both WritePresses and ReadPresses whether two floats follow a press; the two must
// agree or every later byte is misread.
bool Positional(WidgetPress::Kind kind) {
  return kind == WidgetPress::Kind::Move || kind == WidgetPress::Kind::Drag;
}

void WriteSwitches(ReplayBytesWriter& out, NamesOut& names,
                   const std::vector<Input::Switch>& switches) {
  // The whole list is written, not the difference from the last one.
  out.Varint(switches.size());
  for (const Input::Switch& s : switches) {
    names.Write(out, s.name);
    // One bit per flag: a switch that went down and is still held gives 1 | 2 = 3.
    out.U8(static_cast<std::uint8_t>(s.held | s.wentDown << 1 | s.wentUp << 2));
  }
}

std::vector<Input::Switch> ReadSwitches(ReplayBytesReader& in, NamesIn& names) {
  std::vector<Input::Switch> switches(in.Count());
  for (Input::Switch& s : switches) {
    s.name = names.Read(in);
    const std::uint8_t bits = in.U8();
    // Three flags fill the values 1 to 7. A switch with none set is refused, so lists given to the
    // writer must leave out switches at rest.
    if (bits == 0 || bits > 7) throw ReplayBytesError("damaged: a switch at rest or unknown");
    s.held = bits & 1;
    s.wentDown = bits & 2;
    s.wentUp = bits & 4;
  }
  return switches;
}

// Only the axes that changed are written.
void WriteAxes(ReplayBytesWriter& out, std::uint8_t flags, glm::vec2 now, glm::vec2 before) {
  out.U8(static_cast<std::uint8_t>(flags | (now.x != before.x) << 1 | (now.y != before.y) << 2));
  if (now.x != before.x) out.Float(now.x);
  if (now.y != before.y) out.Float(now.y);
}

// The low bit of the flags is the caller's.
std::uint8_t ReadAxes(ReplayBytesReader& in, glm::vec2& axes) {
  const std::uint8_t flags = in.U8();
  if (flags > 7) throw ReplayBytesError("damaged: unknown stick flags");
  // An axis whose bit is clear keeps what the caller passed in, so that must be the stick as the
  // previous record left it.
  if (flags & 2) axes.x = in.Float();
  if (flags & 4) axes.y = in.Float();
  return flags;
}

// Bit for bit, so that a stick at -0 or not a number still counts as a change.
bool SameAxes(glm::vec2 a, glm::vec2 b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What a record is written against: the state the records before it left.
struct Running {
  // Encoder and decoder both begin with these defaults, and the first record is a difference from
  // them. Changing a default changes what existing files decode to.
  Input::Snapshot input;
  WidgetPress lastPress;
  double frameSeconds = kReplayFrameSeconds;
};

void WritePresses(ReplayBytesWriter& out, NamesOut& names, const std::vector<WidgetPress>& presses,
                  WidgetPress& last) {
  out.Varint(presses.size());
  for (const WidgetPress& press : presses) {
    // The last press carries over from earlier frames too. An empty name means that there has been
    // no press yet, so the first one is written with its name and index.
    const bool same = !last.name.empty() && press.name == last.name && press.index == last.index;
    out.U8(static_cast<std::uint8_t>(static_cast<std::uint8_t>(press.kind) | same * kSameWidget));
    if (!same) {
      names.Write(out, press.name);
      out.Varint(static_cast<std::uint64_t>(press.index));
    }
    // Other kinds store no position, so theirs comes back as the default.
    if (Positional(press.kind)) {
      out.Float(press.at.x);
      out.Float(press.at.y);
    }
    last = press;
  }
}

std::vector<WidgetPress> ReadPresses(ReplayBytesReader& in, NamesIn& names, WidgetPress& last) {
  std::vector<WidgetPress> presses(in.Count());
  for (WidgetPress& press : presses) {
    const std::uint8_t first = in.U8();
    const std::uint8_t kind = first & kKindBits;
    // Checked before the cast to the enum. Drag is taken as the highest kind: a kind added above
    // it needs this limit raised and must still fit in three bits.
    if (first > (kKindBits | kSameWidget) || kind > static_cast<std::uint8_t>(WidgetPress::Kind::Drag))
      throw ReplayBytesError("damaged: an unknown widget press");
    press.kind = static_cast<WidgetPress::Kind>(kind);
    if (first & kSameWidget) {
      // Without an earlier press there is no name or index to repeat.
      if (last.name.empty()) throw ReplayBytesError("damaged: a press on no widget");
      press.name = last.name;
      press.index = last.index;
    } else {
      press.name = names.Read(in);
      // Keeps the low 31 bits, so the index lies between 0 and 2147483647 whatever the number
      // held.
      press.index = static_cast<std::int64_t>(in.Varint() & 0x7fffffff);
    }
    // Inside braces the calls run left to right, so x is read before y; ordinary function
    // arguments would not promise that.
    if (Positional(press.kind)) press.at = {in.Float(), in.Float()};
    last = press;
  }
  return presses;
}

// Compares bits, so a value that is not a number equals itself, where == would report a change on
// every frame.
bool SameSeconds(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

void WriteFrame(ReplayBytesWriter& out, NamesOut& names, const ReplayFrame& frame,
                Running& running) {
  // A reference into the running state, so that state may be updated only after the last
  // comparison and write below.
  const Input::Snapshot& before = running.input;
  // A frame without an input or a length keeps the running one, and its part bits stay clear.
  const Input::Snapshot now = frame.input.value_or(before);
  const double seconds = frame.frameSeconds.value_or(running.frameSeconds);
  std::uint8_t parts = frame.presses.empty() ? 0 : kPresses;
  if (now.keys != before.keys) parts |= kKeys;
  if (now.buttons != before.buttons) parts |= kButtons;
  if (!SameAxes(now.stick, before.stick) || now.source != before.source) parts |= kStick;
  if (!SameSeconds(seconds, running.frameSeconds)) parts |= kFrameTime;
  // ReadFrame refuses a record of 0, so a frame passed here must hold a press or differ from the
  // state before it.
  out.U8(parts);
  // The parts follow in the order of their bits, which is the order ReadFrame takes them in.
  if (parts & kPresses) WritePresses(out, names, frame.presses, running.lastPress);
  if (parts & kKeys) WriteSwitches(out, names, now.keys);
  if (parts & kButtons) WriteSwitches(out, names, now.buttons);
  if (parts & kStick)
    WriteAxes(out, now.source == Input::StickSource::Keys, now.stick, before.stick);
  if (parts & kFrameTime) out.U64(std::bit_cast<std::uint64_t>(seconds));
  running.input = now;
  running.frameSeconds = seconds;
}

ReplayFrame ReadFrame(ReplayBytesReader& in, NamesIn& names, Running& running) {
  ReplayFrame frame;
  const std::uint8_t parts = in.U8();
  if (parts == 0 || parts > kAllParts) throw ReplayBytesError("damaged: a frame record");
  if (parts & kPresses) frame.presses = ReadPresses(in, names, running.lastPress);
  // Each part written must change something, as the writer writes them.
  const auto changes = [](bool changed) {
    if (!changed) throw ReplayBytesError("damaged: a frame record that changes nothing");
  };
  // Still the old state while the parts are read into a copy; the copy replaces it only at the
  // end, so each comparison sees the previous record's values.
  const Input::Snapshot& before = running.input;
  Input::Snapshot now = before;
  if (parts & kKeys) {
    now.keys = ReadSwitches(in, names);
    changes(now.keys != before.keys);
  }
  if (parts & kButtons) {
    now.buttons = ReadSwitches(in, names);
    changes(now.buttons != before.buttons);
  }
  if (parts & kStick) {
    // ReadAxes updates the stick in place and returns the flags, whose low bit tells keys from an
    // analog stick.
    now.source = ReadAxes(in, now.stick) & 1 ? Input::StickSource::Keys : Input::StickSource::Analog;
    changes(!SameAxes(now.stick, before.stick) || now.source != before.source);
  }
  if (parts & kFrameTime) {
    const double seconds = std::bit_cast<double>(in.U64());
    changes(!SameSeconds(seconds, running.frameSeconds));
    frame.frameSeconds = running.frameSeconds = seconds;
  }
  // The decoded frame gets the full snapshot even if only one part changed, and no snapshot if
  // none of the three did.
  if (parts & (kKeys | kButtons | kStick)) frame.input = running.input = now;
  return frame;
}

void WriteHeader(ReplayBytesWriter& out, const ReplayHeader& header) {
  out.Text(header.gameVersion);
  out.Text(header.build);
  // Goes through unsigned and back: -1 is stored as 0xffffffff and read as -1 again.
  for (const std::int32_t value : {header.level, header.plane, header.paint})
    out.U32(static_cast<std::uint32_t>(value));
  out.Text(header.result);
  out.U32(header.seed);
  out.Varint(header.settings.size());
  for (const std::string& setting : header.settings) out.Text(setting);
  out.Varint(header.prefs.size());
  for (const ReplayPref& pref : header.prefs) {
    out.Text(pref.key);
    // The tag is the position of the type in the variant. ReadHeader expects 0 for an integer, 1
    // for a float and 2 for a text, so reordering the variant's types would break stored files.
    out.U8(static_cast<std::uint8_t>(pref.value.index()));
    if (const auto* i = std::get_if<std::int32_t>(&pref.value)) out.U32(static_cast<std::uint32_t>(*i));
    if (const auto* f = std::get_if<float>(&pref.value)) out.Float(*f);
    if (const auto* s = std::get_if<std::string>(&pref.value)) out.Text(*s);
  }
  out.U32(static_cast<std::uint32_t>(header.date.year));
  out.U8(static_cast<std::uint8_t>(header.date.month));
  out.U8(static_cast<std::uint8_t>(header.date.day));
}

ReplayHeader ReadHeader(ReplayBytesReader& in) {
  ReplayHeader header;
  header.gameVersion = in.Text();
  header.build = in.Text();
  for (std::int32_t* value : {&header.level, &header.plane, &header.paint})
    *value = static_cast<std::int32_t>(in.U32());
  header.result = in.Text();
  header.seed = in.U32();
  // Count caps this at the bytes left, so a damaged number cannot ask for an enormous list.
  header.settings.resize(in.Count());
  for (std::string& setting : header.settings) setting = in.Text();
  header.prefs.resize(in.Count());
  for (ReplayPref& pref : header.prefs) {
    pref.key = in.Text();
    switch (in.U8()) {
      case 0:
        pref.value = static_cast<std::int32_t>(in.U32());
        break;
      case 1:
        pref.value = in.Float();
        break;
      case 2:
        pref.value = in.Text();
        break;
      default:
        throw ReplayBytesError("damaged: a saved value of no known kind");
    }
  }
  // Only the low 16 bits count, which keeps the year between 0 and 65535.
  header.date.year = static_cast<int>(in.U32() & 0xffff);
  header.date.month = in.U8();
  header.date.day = in.U8();
  return header;
}

// The next frame number after `previous`, no later than the last frame.
std::int64_t NextFrame(ReplayBytesReader& in, std::int64_t previous, std::int64_t last) {
  const std::uint64_t step = in.Varint();
  // Steps are at least 1, so frames strictly rise and the first is 1 or later. After frame 60 of
  // 100, a step of 40 reaches 100 and 41 throws. The previous frame is never past the last one, so
  // the difference cannot go negative.
  if (step == 0 || step > static_cast<std::uint64_t>(last - previous))
    throw ReplayBytesError("damaged: frames out of order");
  return previous + static_cast<std::int64_t>(step);
}

Replay ReadPayload(ReplayBytesReader& in) {
  Replay replay;
  replay.header = ReadHeader(in);
  const std::uint64_t frames = in.Varint();
  // The limit is 24 * 3600 * 60 = 5184000 frames, tested before the cast to a signed number.
  if (frames > static_cast<std::uint64_t>(kMaxReplayFrames))
    throw ReplayBytesError("damaged: longer than a day");
  replay.frames = static_cast<std::int64_t>(frames);
  // One table and one state serve all the records; a fresh one per frame would lose what later
  // records refer back to.
  NamesIn names;
  Running running;
  std::int64_t frame = 0;
  replay.changes.resize(in.Count());
  for (ReplayFrame& change : replay.changes) {
    frame = NextFrame(in, frame, replay.frames);
    change = ReadFrame(in, names, running);
    change.frame = frame;
  }
  // Checkpoints count their steps from 0 again, independent of the changes.
  frame = 0;
  replay.checkpoints.resize(in.Count());
  for (ReplayCheckpoint& checkpoint : replay.checkpoints) {
    frame = checkpoint.frame = NextFrame(in, frame, replay.frames);
    for (std::uint32_t* part :
         {&checkpoint.time, &checkpoint.bodies, &checkpoint.health, &checkpoint.objectives})
      *part = in.U32();
  }
  if (in.left() != 0) throw ReplayBytesError("damaged: bytes after the checkpoints");
  return replay;
}

}  // namespace

std::string EncodeReplay(const Replay& replay) {
  ReplayBytesWriter payload;
  WriteHeader(payload, replay.header);
  payload.Varint(static_cast<std::uint64_t>(replay.frames));
  NamesOut names;
  Running running;
  payload.Varint(replay.changes.size());
  std::int64_t frame = 0;
  for (const ReplayFrame& change : replay.changes) {
    // Stores the distance from the previous change: frames 1, 5 and 9 become 1, 4 and 4. The
    // changes must be in rising order without repeats, since NextFrame refuses a step of 0 and a
    // negative one turns into a huge unsigned number.
    payload.Varint(static_cast<std::uint64_t>(change.frame - frame));
    frame = change.frame;
    WriteFrame(payload, names, change, running);
  }
  payload.Varint(replay.checkpoints.size());
  frame = 0;
  for (const ReplayCheckpoint& checkpoint : replay.checkpoints) {
    payload.Varint(static_cast<std::uint64_t>(checkpoint.frame - frame));
    frame = checkpoint.frame;
    for (const std::uint32_t part :
         {checkpoint.time, checkpoint.bodies, checkpoint.health, checkpoint.objectives})
      payload.U32(part);
  }
  return SealReplayPayload(payload.bytes());
}

std::string SealReplayPayload(std::string_view payload) {
  // The checksum covers these packed bytes, so DecodeReplay can test them before unpacking. The
  // file is the mark, version, both sizes, packed bytes and then eight bytes of checksum.
  const std::string stored = Deflate(payload);
  ReplayBytesWriter file;
  for (const char c : kMagic) file.U8(static_cast<std::uint8_t>(c));
  file.U32(kReplayFormatVersion);
  file.U64(payload.size());
  file.U64(stored.size());
  ReplayBytesWriter checksum;
  checksum.U64(ReplayChecksum(stored));
  return file.bytes() + stored + checksum.bytes();
}

ReplayReadResult DecodeReplay(std::string_view bytes) {
  if (!bytes.starts_with(kMagic)) return {std::nullopt, "not a replay file"};
  try {
    ReplayBytesReader in(bytes.substr(kMagic.size()));
    const std::uint32_t version = in.U32();
    // Tested before anything else is read, because the layout of the rest depends on the version.
    if (version != kReplayFormatVersion)
      return {std::nullopt, "replay format " + std::to_string(version) + ", this game reads format " +
                                std::to_string(kReplayFormatVersion)};
    const std::uint64_t size = in.U64();
    const std::uint64_t storedSize = in.U64();
    // The last 8 bytes are the checksum. Asking for them first keeps the subtraction from wrapping
    // below zero: with 108 bytes left, the stored size must be exactly 100.
    if (in.left() < 8 || storedSize > in.left() - 8) return {std::nullopt, "truncated"};
    if (storedSize < in.left() - 8) return {std::nullopt, "damaged: bytes after the end"};
    // Counted back from the end, which is the same place as the reader's position now that the
    // sizes match exactly.
    const std::string_view stored = bytes.substr(bytes.size() - 8 - storedSize, storedSize);
    ReplayBytesReader trailer(bytes.substr(bytes.size() - 8));
    if (trailer.U64() != ReplayChecksum(stored))
      return {std::nullopt, "damaged: the checksum does not match"};
    const std::optional<std::string> payload = Inflate(stored, size);
    if (!payload) return {std::nullopt, "damaged: the inputs do not unpack"};
    ReplayBytesReader body(*payload);
    // A separate try, so that running out of bytes in here is told apart from a file that is
    // itself too short, which the outer catch reports.
    try {
      return {ReadPayload(body), ""};
    } catch (const ReplayBytesError& e) {
      // The checksum held, so the writer made it so: a record cut short is damage.
      const std::string why = e.what();
      return {std::nullopt, why == "truncated" ? "damaged: a record cut short" : why};
    }
  } catch (const ReplayBytesError& e) {
    return {std::nullopt, e.what()};
  }
}

}  // namespace contrail
