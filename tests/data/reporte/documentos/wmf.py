import struct, sys
# A small Windows metafile: a filled rectangle, with its placeable header.
def rec(func, *params):
    return struct.pack('<IH', 3 + len(params), func) + b''.join(struct.pack('<h', p) for p in params)
records = (rec(0x020B, 0, 0) + rec(0x020C, 400, 600) +            # SetWindowOrg, SetWindowExt
           struct.pack('<IHHIH', 7, 0x02FC, 0, 0x0030A0C8 & 0xFFFFFFFF, 0) +  # CreateBrushIndirect (solid)
           rec(0x012D, 0) + rec(0x041B, 400, 600, 0, 0) + rec(0x01F0, 0) + struct.pack('<IH', 3, 0))
words = (18 + len(records)) // 2
hdr = struct.pack('<HHHIHIH', 1, 9, 0x0300, words, 1, 7, 0)
placeable = struct.pack('<IHhhhhHI', 0x9AC6CDD7, 0, 0, 0, 600, 400, 1440, 0)
chk = 0
for (w,) in struct.iter_unpack('<H', placeable[:20]): chk ^= w
placeable = placeable[:20] + struct.pack('<H', chk)
open(sys.argv[1], 'wb').write(placeable + hdr + records)
