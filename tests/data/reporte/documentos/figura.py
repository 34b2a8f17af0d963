import zlib, struct, sys
# A picture of coloured squares: small as PNG, and any change of a pixel shows.
def png(path, w, h):
    colores = [(200, 40, 40), (40, 160, 60), (30, 60, 200), (240, 200, 40)]
    raw = b''
    for y in range(h):
        raw += b'\x00' + b''.join(bytes(colores[(x // 12 + 2 * (y // 12)) % 4]) for x in range(w))
    def chunk(t, d):
        c = struct.pack('>I', len(d)) + t + d
        return c + struct.pack('>I', zlib.crc32(t + d) & 0xffffffff)
    data = (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', w, h, 8, 2, 0, 0, 0)) +
            chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))
    open(path, 'wb').write(data)
    # The same pixels as PPM, for cjpeg.
    open(path[:-4] + '.ppm', 'wb').write(b'P6 %d %d 255\n' % (w, h) + b''.join(raw[y * (1 + 3 * w) + 1:(y + 1) * (1 + 3 * w)] for y in range(h)))
png(sys.argv[1], int(sys.argv[2]), int(sys.argv[3]))
