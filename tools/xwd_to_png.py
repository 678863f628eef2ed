#!/usr/bin/env python3
"""Turns an X window dump (the frame buffer file of Xvfb -fbdir) into a PNG, with no libraries."""
import struct
import sys
import zlib


def lue(polku):
    data = open(polku, 'rb').read()
    kentat = struct.unpack('>25I', data[:100])
    otsake, _, _, syvyys, leveys, korkeus = kentat[:6]
    tavujarjestys, bitteja, rivitavut = kentat[7], kentat[11], kentat[12]
    varit = kentat[19]
    alku = otsake + varit * 12
    if bitteja != 32 or syvyys != 24:
        sys.exit('vain 24-bittinen kuva (32 bittiä pikselille) käy')
    rivit = []
    for y in range(korkeus):
        rivi = data[alku + y * rivitavut: alku + y * rivitavut + leveys * 4]
        rgb = bytearray(leveys * 3)
        if tavujarjestys == 0:  # LSB first: B G R X
            rgb[0::3], rgb[1::3], rgb[2::3] = rivi[2::4], rivi[1::4], rivi[0::4]
        else:  # MSB first: X R G B
            rgb[0::3], rgb[1::3], rgb[2::3] = rivi[1::4], rivi[2::4], rivi[3::4]
        rivit.append(b'\0' + bytes(rgb))
    return leveys, korkeus, b''.join(rivit)


def pala(laji, sisalto):
    return struct.pack('>I', len(sisalto)) + laji + sisalto + struct.pack('>I', zlib.crc32(laji + sisalto))


def main():
    leveys, korkeus, raaka = lue(sys.argv[1])
    png = b'\x89PNG\r\n\x1a\n' + pala(b'IHDR', struct.pack('>IIBBBBB', leveys, korkeus, 8, 2, 0, 0, 0))
    png += pala(b'IDAT', zlib.compress(raaka, 9)) + pala(b'IEND', b'')
    open(sys.argv[2], 'wb').write(png)


if __name__ == '__main__':
    main()
