// The block layout of continuation chains, shared by the chain reader, the
// chain writer and the tests that break chains on purpose.
//
// A companion file is a record file opened by byte position whose record
// length is the block size. Block n occupies bytes (n - 1) * size to
// n * size - 1; block 1 is the file's header record, whose first four bytes
// hold the highest block number in use. Chain blocks start at 2. Offsets
// below are counted from 0; numbers are little-endian.
#pragma once

#include <QtGlobal>

namespace ChainFormat {

// Bytes 0-3: in a chain's first block the chain's line count, in every later
// block the number of the previous block.
inline constexpr int kCountOrPrevious = 0;
// Bytes 4-7: the number of the next block; 0 in the last block.
inline constexpr int kNext = 4;
// Bytes 8-9: the line number this block holds, 1 to n.
inline constexpr int kSequence = 8;
// Byte 10: the chain's type letter.
inline constexpr int kLetter = 10;
// Bytes 11 to 10 + k: the owner key; then the payload of width w.
inline constexpr int kKey = 11;
// The fixed part of a block in front of the owner key.
inline constexpr int kFixedSize = 11;

// Block 1 is the header record: its first four bytes are the highest block
// in use. Block numbers of 1 or less never denote a chain block.
inline constexpr qint32 kHeaderBlock = 1;
inline constexpr qint32 kFirstChainBlock = 2;

// A first block that claims more lines than this is damaged.
inline constexpr int kMaxStoredLines = 20000;

// The size of a block of key length k and payload width w.
constexpr int BlockSize(int keyLength, int width) { return kFixedSize + keyLength + width; }

// The byte offset of block n (n >= 1) in a file of blocks of `size` bytes.
constexpr qint64 BlockOffset(qint32 block, int size) { return (qint64(block) - 1) * qint64(size); }

}  // namespace ChainFormat
