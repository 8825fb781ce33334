/* Octal escapes in string literals take up to three octal digits, as in a
   character constant ("\235\101" is 157 and 65), and a wide character
   constant keeps an octal value above 255 (L'\400' is 256). */
#include <system.h>

unsigned char res[64] @ 0x100;

const char text[] = "\235\101\0619\7";
char buf[] = "a\1234";
void main(void)
{
    const char *p = "\377\12";
    unsigned int w = L'\400';
    unsigned int w2 = L'\777';
    unsigned int w3 = L'a';
    res[0] = text[0]; res[1] = text[1]; res[2] = text[2]; res[3] = text[3]; res[4] = text[4];
    res[5] = sizeof(text);
    res[6] = buf[1]; res[7] = buf[2]; res[8] = sizeof(buf);
    res[9] = p[0]; res[10] = p[1];
    res[11] = w; res[12] = w >> 8;
    res[13] = w2; res[14] = w2 >> 8;
    res[15] = w3; res[16] = w3 >> 8;
    res[17] = '\235';
    res[18] = (L'\400' == 256);
    while (1) {
        asm clrwdt
    }
}
