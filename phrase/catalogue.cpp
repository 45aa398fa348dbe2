/*
 * Looks phrases up in a constant table of themes, with a short list of overrides for
 * Variant::Solo. A caller gives a theme counted from 1 and a phrase counted from 0, so the theme
 * is lowered by one to reach the outer array while the phrase number is used as it is. The ring
 * draws both numbers within themeCount and phrasesPerTheme, the same constants that size the
 * arrays, so its draws stay inside the table. Nothing here changes at run time: the lookups can be
 * called in any order and return QString copies of the literals.
 */
#include "phrase/catalogue.h"

#include <array>

namespace tarnuk {
namespace {

// A theme has no number of its own: its place in ThemePhraseTable is its number less one. Moving a
// theme therefore changes what ThemeIndex and the entries in soloEntries refer to.
struct Theme {
    // May carry accents, as in "PAÍS DEL MUNDO", because it does not pass through isPhraseText.
    // Names must stay distinct, since acceptDrawnTheme compares them to tell whether the same
    // theme came twice.
    QStringView name;
    // Phrases keep to capitals, digits, "Ñ" and spaces: an accented vowel would make checkedPhrase
    // refuse a drawn phrase in the writing dialog. They must also fit in maxPhraseLength
    // characters. A list that is too long does not compile, but one that is too short does, and
    // leaves empty phrases at its end that could be drawn.
    std::array<QStringView, phrasesPerTheme> phrases;
};

// clang-format off
constexpr std::array<Theme, themeCount> ThemePhraseTable{{
    {u"COMIDA MEXICANA", {
        u"CHALUPAS", u"CHILES EN NOGADA", u"HUEVOS MOTULEÑOS", u"COCHINITA PIBIL", u"CALDO DE CAMARON", u"CHILPACHOLE",
        u"SOPA DE HONGOS", u"SOPA DE FLOR DE CALABAZA", u"CALDO TLALPEÑO", u"CHONGOS ZAMORANOS", u"CORUNDAS",
        u"CEVICHE", u"POZOLE VERDE", u"BARBACOA", u"TORTAS AHOGADAS", u"BIRRIA", u"MENUDO", u"TACOS", u"POZOLE ROJO",
        u"QUESADILLAS"
    }},
    {u"ESTADO MEXICANO", {
        u"DISTRITO FEDERAL", u"BAJA CALIFORNIA", u"CAMPECHE", u"CHIHUAHUA", u"COLIMA", u"GUANAJUATO", u"GUERRERO",
        u"JALISCO", u"MORELOS", u"NAYARIT", u"OAXACA", u"PUEBLA", u"QUERETARO", u"SINALOA", u"SONORA", u"TABASCO",
        u"TAMAULIPAS", u"YUCATAN", u"QUINTANA ROO", u"ZACATECAS"
    }},
    {u"ESCUELA U OBJETO DE S/CLASES", {
        u"AULA", u"MAESTRO", u"BUTACA", u"PINTARRON", u"ALUMNO", u"MARCADOR", u"LIBRO", u"UTILES", u"MOCHILA",
        u"BORRADOR", u"ASIGNATURA", u"DIRECTOR", u"SUBDIRECTOR", u"PATIO", u"ADMINISTRACION", u"DIRECCION", u"BAÑO",
        u"AUDITORIO", u"CANCHA", u"CESTO DE BASURA"
    }},
    {u"INVENTO IMPORTANTE", {
        u"LA RUEDA", u"LA REGLA Y LA BALANZA", u"LA PLUMA Y LA TINTA", u"LA LAMPARA Y LA BOMBILLA",
        u"EL RELOJ Y LA BRUJULA", u"LA PALANCA Y LA POLEA", u"LA IMPRENTA Y EL TEXTIL", u"EL LENTE Y EL TELESCOPIO",
        u"LA CALCULADORA Y EL ABANICO", u"LA MAQUINA DE VAPOR", u"LA BATERIA Y EL CIRCUITO",
        u"LA FOTOGRAFIA  Y  EL CINE", u"LOS APARATOS MEDICOS", u"EL TELEFONO Y LA RADIO",
        u"LA GRABACION Y LA TELEVISION", u"EL MOTOR DE COMBUSTION INTERNA", u"EL CHIP DE SILICIO",
        u"EL BARCO Y EL AVION", u"EL PLASTICO Y EL PAPEL", u"LA COMPUTADORA Y EL INTERNET"
    }},
    {u"MEDIO DE TRANSPORTE", {
        u"AVION", u"AVIONETA", u"COHETE", u"HELICOPTERO", u"PLANEADOR", u"TREN", u"METRO", u"MONORRAIL", u"TRANVIA",
        u"FUNICULAR", u"AUTOBUS", u"AUTOMOVIL", u"BICICLETA", u"CAMION", u"ESCALERA ELECTRICA", u"MOTOCICLETA",
        u"SILLA DE RUEDAS", u"TROLEBUS", u"BARCO", u"SUBMARINO"
    }},
    {u"ROPA O ACCESORIO", {
        u"CAMISA", u"PLAYERA", u"BLUSA", u"PANTALON", u"PANS", u"FALDA", u"VESTIDO", u"SHORT", u"SUETER", u"ABRIGO",
        u"CALCETINES", u"CINTURON", u"BRASIER", u"ZAPATOS", u"SANDALIAS", u"GORRA", u"BOXER", u"BUFANDA", u"GUANTES",
        u"SACO Y CHALECO"
    }},
    {u"LUGAR O EDIFICIO", {
        u"ESCUELA", u"HOSPITAL", u"ESTACION DE POLICIA", u"FARMACIA", u"MERCADO", u"ESTACION DE BOMBEROS", u"BANCO",
        u"PARQUE", u"ZOOLOGICO", u"GASOLINERA", u"IGLESIA", u"PANADERIA", u"CARNICERIA", u"CINE", u"RESTAURANTE",
        u"CEMENTERIO", u"CARCEL", u"OFICINA POSTAL", u"CATEDRAL", u"BAR"
    }},
    {u"PAÍS DEL MUNDO", {
        u"ESTADOS UNIDOS", u"MEXICO", u"COLOMBIA", u"ARGENTINA", u"BRASIL", u"DINAMARCA", u"FRANCIA", u"ITALIA",
        u"INGLATERRA", u"AUSTRIA", u"RUSIA", u"JAPON", u"CHINA", u"INDIA", u"ISRAEL", u"EGIPTO", u"MARRUECOS",
        u"NIGERIA", u"AUSTRALIA", u"NUEVA ZELANDA"
    }},
    {u"ANIMAL O INSECTO", {
        u"GALLINA", u"VACA", u"PUERCO", u"ARAÑA", u"PERRO", u"GATO", u"RATON", u"LAGARTO", u"LIBELULA", u"SERPIENTE",
        u"MONO", u"ESCARABAJO", u"LEON", u"TIGRE", u"JIRAFA", u"LOMBRIZ", u"ELEFANTE", u"HORMIGA", u"OSO", u"CIERVO"
    }},
    {u"PLANTA O FLOR", {
        u"ALAMO", u"ROBLE", u"CEDRO", u"ENCINA", u"FRESNO", u"PINO", u"ABETO", u"PALMERA", u"ROSA", u"TULIPAN",
        u"GIRASOL", u"NARANJO", u"CEREZO", u"ALGA", u"CACTUS", u"CIPRES", u"CLAVEL", u"HELECHO", u"HIEDRA", u"SAUCE"
    }},
    {u"MARCA CONOCIDA", {
        u"COCA COLA", u"MICROSOFT", u"IMB", u"GOOGLE", u"NOKIA", u"APPLE", u"INTEL", u"MCDONALDS", u"DISNEY", u"SONY",
        u"NINTENDO", u"DELL", u"BIMBO", u"GENERAL ELECTRICS", u"KELLOGGS", u"NIKE", u"DIVERSIFIED", u"HP", u"SAMSUNG",
        u"PEPSI"
    }},
    {u"ELEMENTOS O PARTE DE LA CASA", {
        u"CIMIENTO", u"PARED", u"TECHO", u"PISO", u"PUERTA", u"RECAMARA", u"LAVADERO", u"SALA DE ESTAR", u"COMEDOR",
        u"BAÑO", u"COCINA", u"JARDIN", u"AZOTEA", u"SOTANO", u"PATIO", u"ESTUFA Y HORNO", u"REFRIGERADOR", u"LAVABO",
        u"MUEBLES", u"SERVICIOS"
    }},
    {u"INSTRUMENTO MUSICAL", {
        u"ACORDEON", u"GUITARRA ACUSTICA", u"GUITARRA ELECTRICA", u"BANJO", u"BAJO", u"VIOLONCHELO", u"ARPA",
        u"TECLADO", u"PIANO", u"TROMPETA", u"CLARINETE", u"TAMBOR", u"BATERIA", u"FLAUTA", u"ARMONICA", u"MANDOLINA",
        u"TROMBON", u"VIOLIN", u"SAXOFON", u"XILOFONO"
    }},
    {u"PARTES DEL CUERPO", {
        u"CABEZA Y CABELLO", u"OJOS Y CEJAS", u"NARIZ", u"MEJILLAS", u"BOCA Y LABIOS", u"DIENTES Y LENGUA", u"BARBILLA",
        u"OREJAS", u"CUELLO", u"HOMBROS", u"BRAZOS", u"CODOS Y RODILLAS", u"MUÑECAS Y TOBILLOS", u"MANOS Y DEDOS",
        u"PECHO", u"ESPALDA Y LUMBAR", u"ABDOMEN Y OMBLIGO", u"CINTURA Y CADERA", u"PIES Y DEDOS", u"PIERNAS"
    }},
    {u"ELEMENTO DE MATEMÁTICAS", {
        u"PROBABILIDAD", u"ANGULOS", u"AREA", u"BASE Y ALTURA", u"MEDIA Y MODA", u"MEDIANA", u"SENO Y COSENO",
        u"TANGENTE", u"PERIMETRO", u"RAIZ Y POTENCIA", u"RADIO Y DIAMETRO", u"ALGEBRA Y ARITMETICA", u"HIPOTENUSA",
        u"NUMEROS Y FRACCIONES", u"COORDENADAS", u"ECUACIONES", u"SUMA Y RESTA", u"ABSCISA Y ORDENADA",
        u"MULTIPLICACION", u"DIVISION"
    }},
}};
// clang-format on

struct SoloEntry {
    // Counts from 1, as the callers do: 12 is "ELEMENTOS O PARTE DE LA CASA".
    int theme;
    // Counts from 0 within the theme, so 12 is its thirteenth phrase, "AZOTEA".
    int index;
    // Returned in place of the table's phrase when both numbers match.
    QStringView phrase;
};

// For Solo, {1, 18} gives "POZOLE" where the table has "POZOLE ROJO", {12, 12} gives "SOTEA" for
// "AZOTEA", and {15, 17} gives "ABSISA Y ORDENADA" for "ABSCISA Y ORDENADA". The entries find
// their phrases by position alone, so inserting or reordering phrases in those themes means
// renumbering them here.
constexpr std::array<SoloEntry, 3> soloEntries{{
    {1, 18, u"POZOLE"},
    {12, 12, u"SOTEA"},
    {15, 17, u"ABSISA Y ORDENADA"},
}};

} // namespace

QString themeName(int theme)
{
    return ThemePhraseTable.at(theme - 1).name.toString();
}

QString cataloguePhrase(Variant variant, int theme, int index)
{
    // The overrides are searched before the table, and a pair that is not among them falls through
    // to the common lookup below. Writing skips the search altogether.
    if (variant == Variant::Solo)
        for (const SoloEntry& entry : soloEntries)
            if (entry.theme == theme && entry.index == index)
                return entry.phrase.toString();
    // Both at() calls check their range: theme 15 with index 19 is the last phrase, while theme 16
    // or index 20 throws.
    return ThemePhraseTable.at(theme - 1).phrases.at(index).toString();
}

} // namespace tarnuk
