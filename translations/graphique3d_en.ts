<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>Axes</name>
    <message>
        <source>Colonne</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>Ligne</source>
        <translation>Row</translation>
    </message>
    <message>
        <source>Valeur</source>
        <translation>Value</translation>
    </message>
</context>
<context>
    <name>ChartAccessible</name>
    <message>
        <source>Tableau périodique des éléments</source>
        <translation>Periodic table of the elements</translation>
    </message>
    <message>
        <source>Températures d&apos;ébullition des éléments</source>
        <translation>Boiling points of the elements</translation>
    </message>
    <message>
        <source>%1 des éléments</source>
        <translation>%1 of the elements</translation>
    </message>
    <message>
        <source>Vue : theta %1°, phi %2°, zoom %3 en largeur et %4 en hauteur</source>
        <translation>View: theta %1°, phi %2°, zoom %3 across and %4 up</translation>
    </message>
    <message>
        <source>%1 pixels vers la droite</source>
        <translation>%1 pixels to the right</translation>
    </message>
    <message>
        <source>%1 pixels vers la gauche</source>
        <translation>%1 pixels to the left</translation>
    </message>
    <message>
        <source>%1 pixels vers le bas</source>
        <translation>%1 pixels down</translation>
    </message>
    <message>
        <source>%1 pixels vers le haut</source>
        <translation>%1 pixels up</translation>
    </message>
    <message>
        <source>%1 et %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>, décalée de %1</source>
        <translation>, moved %1</translation>
    </message>
    <message>
        <source>Lanthanides</source>
        <translation>Lanthanides</translation>
    </message>
    <message>
        <source>Actinides</source>
        <translation>Actinides</translation>
    </message>
    <message>
        <source>Période %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>Groupe %1</source>
        <translation>Group %1</translation>
    </message>
</context>
<context>
    <name>ColorByValue</name>
    <message>
        <source>sans valeur</source>
        <translation>no value</translation>
    </message>
</context>
<context>
    <name>ColourDescription</name>
    <message>
        <source>rose</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>rouge</source>
        <translation>red</translation>
    </message>
    <message>
        <source>marron</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>orange</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>jaune</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>vert</source>
        <translation>green</translation>
    </message>
    <message>
        <source>cyan</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>bleu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>violet</source>
        <translation>purple</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Changer la couleur</source>
        <translation>Change the colour</translation>
    </message>
    <message>
        <source>blanc</source>
        <translation>white</translation>
    </message>
    <message>
        <source>noir</source>
        <translation>black</translation>
    </message>
    <message>
        <source>gris clair</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>gris foncé</source>
        <translation>dark grey</translation>
    </message>
    <message>
        <source>gris</source>
        <translation>grey</translation>
    </message>
    <message>
        <source>%1 clair</source>
        <translation>light %1</translation>
    </message>
    <message>
        <source>%1 foncé</source>
        <translation>dark %1</translation>
    </message>
</context>
<context>
    <name>Decorations</name>
    <message>
        <source>Données : %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Mis en évidence : %1</source>
        <translation>Highlighted: %1</translation>
    </message>
</context>
<context>
    <name>ElementInfo</name>
    <message>
        <source>%1 (%2), numéro atomique %3</source>
        <translation>%1 (%2), atomic number %3</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1 : valeur inconnue</source>
        <translation>%1: value unknown</translation>
    </message>
    <message>
        <source>%1 (pas de mesure dans les données)</source>
        <translation>%1 (no measurement in the data)</translation>
    </message>
    <message>
        <source>température inconnue</source>
        <translation>temperature unknown</translation>
    </message>
    <message>
        <source>%1 à %2</source>
        <translation>%1 at %2</translation>
    </message>
    <message>
        <source>découvert après %1</source>
        <translation>discovered after %1</translation>
    </message>
    <message>
        <source>découvert après l&apos;Antiquité</source>
        <translation>discovered after antiquity</translation>
    </message>
</context>
<context>
    <name>Elements</name>
    <message>
        <source>Température d&apos;ébullition</source>
        <translation>Boiling point</translation>
    </message>
    <message>
        <source>K</source>
        <translation>K</translation>
    </message>
    <message>
        <source>Température d&apos;ébullition inconnue</source>
        <translation>Boiling point unknown</translation>
    </message>
    <message>
        <source>table intégrée de Graphique3D</source>
        <translation>Graphique3D&apos;s built-in table</translation>
    </message>
    <message>
        <source>Hydrogène</source>
        <translation>Hydrogen</translation>
    </message>
    <message>
        <source>Hélium</source>
        <translation>Helium</translation>
    </message>
    <message>
        <source>Lithium</source>
        <translation>Lithium</translation>
    </message>
    <message>
        <source>Béryllium</source>
        <translation>Beryllium</translation>
    </message>
    <message>
        <source>Bore</source>
        <translation>Boron</translation>
    </message>
    <message>
        <source>Carbone</source>
        <translation>Carbon</translation>
    </message>
    <message>
        <source>Azote</source>
        <translation>Nitrogen</translation>
    </message>
    <message>
        <source>Oxygène</source>
        <translation>Oxygen</translation>
    </message>
    <message>
        <source>Fluor</source>
        <translation>Fluorine</translation>
    </message>
    <message>
        <source>Néon</source>
        <translation>Neon</translation>
    </message>
    <message>
        <source>Sodium</source>
        <translation>Sodium</translation>
    </message>
    <message>
        <source>Magnésium</source>
        <translation>Magnesium</translation>
    </message>
    <message>
        <source>Aluminium</source>
        <translation>Aluminium</translation>
    </message>
    <message>
        <source>Silicium</source>
        <translation>Silicon</translation>
    </message>
    <message>
        <source>Phosphore</source>
        <translation>Phosphorus</translation>
    </message>
    <message>
        <source>Soufre</source>
        <translation>Sulfur</translation>
    </message>
    <message>
        <source>Chlore</source>
        <translation>Chlorine</translation>
    </message>
    <message>
        <source>Argon</source>
        <translation>Argon</translation>
    </message>
    <message>
        <source>Potassium</source>
        <translation>Potassium</translation>
    </message>
    <message>
        <source>Calcium</source>
        <translation>Calcium</translation>
    </message>
    <message>
        <source>Scandium</source>
        <translation>Scandium</translation>
    </message>
    <message>
        <source>Titane</source>
        <translation>Titanium</translation>
    </message>
    <message>
        <source>Vanadium</source>
        <translation>Vanadium</translation>
    </message>
    <message>
        <source>Chrome</source>
        <translation>Chromium</translation>
    </message>
    <message>
        <source>Manganèse</source>
        <translation>Manganese</translation>
    </message>
    <message>
        <source>Fer</source>
        <translation>Iron</translation>
    </message>
    <message>
        <source>Cobalt</source>
        <translation>Cobalt</translation>
    </message>
    <message>
        <source>Nickel</source>
        <translation>Nickel</translation>
    </message>
    <message>
        <source>Cuivre</source>
        <translation>Copper</translation>
    </message>
    <message>
        <source>Zinc</source>
        <translation>Zinc</translation>
    </message>
    <message>
        <source>Gallium</source>
        <translation>Gallium</translation>
    </message>
    <message>
        <source>Germanium</source>
        <translation>Germanium</translation>
    </message>
    <message>
        <source>Arsenic</source>
        <translation>Arsenic</translation>
    </message>
    <message>
        <source>Sélénium</source>
        <translation>Selenium</translation>
    </message>
    <message>
        <source>Brome</source>
        <translation>Bromine</translation>
    </message>
    <message>
        <source>Krypton</source>
        <translation>Krypton</translation>
    </message>
    <message>
        <source>Rubidium</source>
        <translation>Rubidium</translation>
    </message>
    <message>
        <source>Strontium</source>
        <translation>Strontium</translation>
    </message>
    <message>
        <source>Yttrium</source>
        <translation>Yttrium</translation>
    </message>
    <message>
        <source>Zirconium</source>
        <translation>Zirconium</translation>
    </message>
    <message>
        <source>Niobium</source>
        <translation>Niobium</translation>
    </message>
    <message>
        <source>Molybdène</source>
        <translation>Molybdenum</translation>
    </message>
    <message>
        <source>Technétium</source>
        <translation>Technetium</translation>
    </message>
    <message>
        <source>Ruthénium</source>
        <translation>Ruthenium</translation>
    </message>
    <message>
        <source>Rhodium</source>
        <translation>Rhodium</translation>
    </message>
    <message>
        <source>Palladium</source>
        <translation>Palladium</translation>
    </message>
    <message>
        <source>Argent</source>
        <translation>Silver</translation>
    </message>
    <message>
        <source>Cadmium</source>
        <translation>Cadmium</translation>
    </message>
    <message>
        <source>Indium</source>
        <translation>Indium</translation>
    </message>
    <message>
        <source>Étain</source>
        <translation>Tin</translation>
    </message>
    <message>
        <source>Antimoine</source>
        <translation>Antimony</translation>
    </message>
    <message>
        <source>Tellure</source>
        <translation>Tellurium</translation>
    </message>
    <message>
        <source>Iode</source>
        <translation>Iodine</translation>
    </message>
    <message>
        <source>Xénon</source>
        <translation>Xenon</translation>
    </message>
    <message>
        <source>Césium</source>
        <translation>Caesium</translation>
    </message>
    <message>
        <source>Baryum</source>
        <translation>Barium</translation>
    </message>
    <message>
        <source>Lanthane</source>
        <translation>Lanthanum</translation>
    </message>
    <message>
        <source>Cérium</source>
        <translation>Cerium</translation>
    </message>
    <message>
        <source>Praséodyme</source>
        <translation>Praseodymium</translation>
    </message>
    <message>
        <source>Néodyme</source>
        <translation>Neodymium</translation>
    </message>
    <message>
        <source>Prométhium</source>
        <translation>Promethium</translation>
    </message>
    <message>
        <source>Samarium</source>
        <translation>Samarium</translation>
    </message>
    <message>
        <source>Europium</source>
        <translation>Europium</translation>
    </message>
    <message>
        <source>Gadolinium</source>
        <translation>Gadolinium</translation>
    </message>
    <message>
        <source>Terbium</source>
        <translation>Terbium</translation>
    </message>
    <message>
        <source>Dysprosium</source>
        <translation>Dysprosium</translation>
    </message>
    <message>
        <source>Holmium</source>
        <translation>Holmium</translation>
    </message>
    <message>
        <source>Erbium</source>
        <translation>Erbium</translation>
    </message>
    <message>
        <source>Thulium</source>
        <translation>Thulium</translation>
    </message>
    <message>
        <source>Ytterbium</source>
        <translation>Ytterbium</translation>
    </message>
    <message>
        <source>Lutécium</source>
        <translation>Lutetium</translation>
    </message>
    <message>
        <source>Hafnium</source>
        <translation>Hafnium</translation>
    </message>
    <message>
        <source>Tantale</source>
        <translation>Tantalum</translation>
    </message>
    <message>
        <source>Tungstène</source>
        <translation>Tungsten</translation>
    </message>
    <message>
        <source>Rhénium</source>
        <translation>Rhenium</translation>
    </message>
    <message>
        <source>Osmium</source>
        <translation>Osmium</translation>
    </message>
    <message>
        <source>Iridium</source>
        <translation>Iridium</translation>
    </message>
    <message>
        <source>Platine</source>
        <translation>Platinum</translation>
    </message>
    <message>
        <source>Or</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Mercure</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Thallium</source>
        <translation>Thallium</translation>
    </message>
    <message>
        <source>Plomb</source>
        <translation>Lead</translation>
    </message>
    <message>
        <source>Bismuth</source>
        <translation>Bismuth</translation>
    </message>
    <message>
        <source>Polonium</source>
        <translation>Polonium</translation>
    </message>
    <message>
        <source>Astate</source>
        <translation>Astatine</translation>
    </message>
    <message>
        <source>Radon</source>
        <translation>Radon</translation>
    </message>
    <message>
        <source>Francium</source>
        <translation>Francium</translation>
    </message>
    <message>
        <source>Radium</source>
        <translation>Radium</translation>
    </message>
    <message>
        <source>Actinium</source>
        <translation>Actinium</translation>
    </message>
    <message>
        <source>Thorium</source>
        <translation>Thorium</translation>
    </message>
    <message>
        <source>Protactinium</source>
        <translation>Protactinium</translation>
    </message>
    <message>
        <source>Uranium</source>
        <translation>Uranium</translation>
    </message>
    <message>
        <source>Neptunium</source>
        <translation>Neptunium</translation>
    </message>
    <message>
        <source>Plutonium</source>
        <translation>Plutonium</translation>
    </message>
    <message>
        <source>Américium</source>
        <translation>Americium</translation>
    </message>
    <message>
        <source>Curium</source>
        <translation>Curium</translation>
    </message>
    <message>
        <source>Berkélium</source>
        <translation>Berkelium</translation>
    </message>
    <message>
        <source>Californium</source>
        <translation>Californium</translation>
    </message>
    <message>
        <source>Einsteinium</source>
        <translation>Einsteinium</translation>
    </message>
    <message>
        <source>Fermium</source>
        <translation>Fermium</translation>
    </message>
    <message>
        <source>Mendélévium</source>
        <translation>Mendelevium</translation>
    </message>
    <message>
        <source>Nobélium</source>
        <translation>Nobelium</translation>
    </message>
    <message>
        <source>Lawrencium</source>
        <translation>Lawrencium</translation>
    </message>
    <message>
        <source>Température de fusion</source>
        <translation>Melting point</translation>
    </message>
    <message>
        <source>Masse atomique</source>
        <translation>Atomic mass</translation>
    </message>
    <message>
        <source>u</source>
        <translation>u</translation>
    </message>
    <message>
        <source>Énergie de première ionisation</source>
        <translation>First ionization energy</translation>
    </message>
    <message>
        <source>eV</source>
        <translation>eV</translation>
    </message>
    <message>
        <source>Électronégativité</source>
        <translation>Electronegativity</translation>
    </message>
    <message>
        <source>Pauling</source>
        <translation>Pauling</translation>
    </message>
    <message>
        <source>Affinité électronique</source>
        <translation>Electron affinity</translation>
    </message>
    <message>
        <source>anion instable</source>
        <translation>unstable anion</translation>
    </message>
    <message>
        <source>Rayon de van der Waals</source>
        <translation>Van der Waals radius</translation>
    </message>
    <message>
        <source>Å</source>
        <translation>Å</translation>
    </message>
    <message>
        <source>Rayon covalent</source>
        <translation>Covalent radius</translation>
    </message>
    <message>
        <source>Année de découverte</source>
        <translation>Year of discovery</translation>
    </message>
    <message>
        <source>connu depuis l&apos;Antiquité</source>
        <translation>known since antiquity</translation>
    </message>
    <message>
        <source>Antiquité</source>
        <translation>Antiquity</translation>
    </message>
    <message>
        <source>métaux alcalins</source>
        <translation>alkali metals</translation>
    </message>
    <message>
        <source>métaux alcalino-terreux</source>
        <translation>alkaline earth metals</translation>
    </message>
    <message>
        <source>métaux de transition</source>
        <translation>transition metals</translation>
    </message>
    <message>
        <source>lanthanides</source>
        <translation>lanthanides</translation>
    </message>
    <message>
        <source>autres métaux</source>
        <translation>other metals</translation>
    </message>
    <message>
        <source>métalloïdes</source>
        <translation>metalloids</translation>
    </message>
    <message>
        <source>non-métaux</source>
        <translation>nonmetals</translation>
    </message>
    <message>
        <source>halogènes</source>
        <translation>halogens</translation>
    </message>
    <message>
        <source>gaz nobles</source>
        <translation>noble gases</translation>
    </message>
    <message>
        <source>solide</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>liquide</source>
        <translation>liquid</translation>
    </message>
    <message>
        <source>gazeux</source>
        <translation>gas</translation>
    </message>
    <message>
        <source>état inconnu</source>
        <translation>unknown state</translation>
    </message>
    <message>
        <source>Groupe %1</source>
        <translation>Group %1</translation>
    </message>
    <message>
        <source>groupe %1</source>
        <translation>group %1</translation>
    </message>
    <message>
        <source>Période %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>période %1</source>
        <translation>period %1</translation>
    </message>
    <message>
        <source>Bloc %1</source>
        <translation>%1-block</translation>
    </message>
    <message>
        <source>bloc %1</source>
        <translation>%1-block</translation>
    </message>
    <message numerus="yes">
        <source>%1 : %n éléments connus</source>
        <translation>
            <numerusform>%1: %n element known</numerusform>
            <numerusform>%1: %n elements known</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 : %n élément connu</source>
        <translation>
            <numerusform>%1: %n element known</numerusform>
            <numerusform>%1: %n elements known</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PictureOptions</name>
    <message>
        <source>Taille des symboles</source>
        <translation>Symbol size</translation>
    </message>
    <message>
        <source>Plus grands</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Plus petits</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Taille du texte</source>
        <translation>Text size</translation>
    </message>
    <message>
        <source>Plus grand</source>
        <translation>Larger</translation>
    </message>
    <message>
        <source>Plus petit</source>
        <translation>Smaller</translation>
    </message>
    <message>
        <source>Taille d&apos;origine</source>
        <translation>Original size</translation>
    </message>
    <message>
        <source>Symboles au premier plan</source>
        <translation>Symbols in front</translation>
    </message>
    <message>
        <source>Échelle des valeurs</source>
        <translation>Value scale</translation>
    </message>
    <message>
        <source>Échelle de température</source>
        <translation>Temperature scale</translation>
    </message>
    <message>
        <source>Degrés Celsius</source>
        <translation>Degrees Celsius</translation>
    </message>
    <message>
        <source>Ajuster à la fenêtre</source>
        <translation>Fit to the window</translation>
    </message>
    <message>
        <source>Lissage</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>Couleur selon la valeur</source>
        <translation>Colour by value</translation>
    </message>
    <message>
        <source>Source des données</source>
        <translation>Data source</translation>
    </message>
    <message>
        <source>Palette</source>
        <translation>Colour map</translation>
    </message>
    <message>
        <source>Échelle fixe…</source>
        <translation>Fixed range…</translation>
    </message>
    <message>
        <source>Échelle logarithmique</source>
        <translation>Logarithmic scale</translation>
    </message>
    <message>
        <source>Hauteurs logarithmiques</source>
        <translation>Logarithmic heights</translation>
    </message>
    <message>
        <source>Valeurs sur les barres</source>
        <translation>Values on the bars</translation>
    </message>
    <message>
        <source>Aucun</source>
        <translation>None</translation>
    </message>
    <message>
        <source>État à une température…</source>
        <translation>State at a temperature…</translation>
    </message>
    <message>
        <source>Mettre en évidence</source>
        <translation>Highlight</translation>
    </message>
</context>
<context>
    <name>ProfilePicture</name>
    <message>
        <source>valeur inconnue</source>
        <translation>unknown value</translation>
    </message>
</context>
<context>
    <name>StateLegend</name>
    <message>
        <source>État à %1</source>
        <translation>State at %1</translation>
    </message>
</context>
<context>
    <name>TBitmap</name>
    <message>
        <source>L&apos;image est vide.</source>
        <translation>The picture is empty.</translation>
    </message>
</context>
<context>
    <name>TDataFault</name>
    <message>
        <source>le fichier n&apos;existe pas</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>vous n&apos;avez pas le droit de le lire</source>
        <translation>you are not allowed to read it</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>trop de liens symboliques</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>le nom est trop long</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>erreur de lecture du disque</source>
        <translation>the disk could not be read</translation>
    </message>
    <message>
        <source>il n&apos;y a pas assez de mémoire</source>
        <translation>there is not enough memory</translation>
    </message>
    <message>
        <source>c&apos;est un dossier, pas un fichier ordinaire</source>
        <translation>it is a folder, not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est un tube nommé (FIFO), pas un fichier ordinaire</source>
        <translation>it is a named pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est un périphérique en mode caractère, pas un fichier ordinaire</source>
        <translation>it is a character device, not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est un périphérique en mode bloc, pas un fichier ordinaire</source>
        <translation>it is a block device, not a regular file</translation>
    </message>
    <message>
        <source>c&apos;est une socket, pas un fichier ordinaire</source>
        <translation>it is a socket, not a regular file</translation>
    </message>
    <message>
        <source>ce n&apos;est pas un fichier ordinaire</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>Impossible de lire « %1 » : %2</source>
        <translation>Cannot read “%1”: %2</translation>
    </message>
    <message>
        <source>« %1 », ligne %2 : %3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <source>le fichier dépasse les %1 octets permis pour des données</source>
        <translation>the file is larger than the %1 bytes a data file may have</translation>
    </message>
    <message>
        <source>ce n&apos;est pas une liste d&apos;éléments (elle commence par &lt;%1&gt; au lieu de &lt;list&gt;)</source>
        <translation>it is not an element list (it starts with &lt;%1&gt; instead of &lt;list&gt;)</translation>
    </message>
    <message>
        <source>une valeur de plus de %1 caractères</source>
        <translation>a value longer than %1 characters</translation>
    </message>
    <message>
        <source>ses entités produiraient plus de %1 caractères de texte</source>
        <translation>its entities would produce more than %1 characters of text</translation>
    </message>
    <message>
        <source>des éléments imbriqués sur plus de %1 niveaux</source>
        <translation>elements nested more than %1 deep</translation>
    </message>
    <message>
        <source>plus de %1 attributs pour un élément</source>
        <translation>more than %1 attributes for an element</translation>
    </message>
    <message>
        <source>sa DTD déclare plus de %1 attributs</source>
        <translation>its DTD declares more than %1 attributes</translation>
    </message>
    <message>
        <source>plus de %1 déclarations d&apos;espace de noms</source>
        <translation>more than %1 namespace declarations</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Graphique3D : temperature d&apos;ébullition</source>
        <translation>Graphique3D: boiling point</translation>
    </message>
    <message>
        <source>Couleurs :</source>
        <translation>Colours:</translation>
    </message>
    <message>
        <source>Cliquez pour changer la couleur</source>
        <translation>Click to change the colour</translation>
    </message>
    <message>
        <source>Mur1</source>
        <translation>Wall1</translation>
    </message>
    <message>
        <source>Mur2</source>
        <translation>Wall2</translation>
    </message>
    <message>
        <source>Haut</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>Bas</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>N/A</source>
        <translation>N/A</translation>
    </message>
    <message>
        <source>Axes</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>Fond</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>visible pendant Action</source>
        <translation>visible during Action</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Vues :</source>
        <translation>Views:</translation>
    </message>
    <message>
        <source>SW</source>
        <translation>SW</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NW</translation>
    </message>
    <message>
        <source>SE</source>
        <translation>SE</translation>
    </message>
    <message>
        <source>NE</source>
        <translation>NE</translation>
    </message>
    <message>
        <source>Copie image</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Couleur des faces avant et arrière des barres</source>
        <translation>Colour of the bars&apos; front and back faces</translation>
    </message>
    <message>
        <source>Couleur des faces droite et gauche des barres</source>
        <translation>Colour of the bars&apos; right and left faces</translation>
    </message>
    <message>
        <source>Couleur du dessus des barres</source>
        <translation>Colour of the bars&apos; tops</translation>
    </message>
    <message>
        <source>Couleur du dessous des barres</source>
        <translation>Colour of the bars&apos; undersides</translation>
    </message>
    <message>
        <source>Couleur des éléments sans valeur</source>
        <translation>Colour of the elements without a value</translation>
    </message>
    <message>
        <source>Couleur des axes</source>
        <translation>Colour of the axes</translation>
    </message>
    <message>
        <source>Couleur du fond</source>
        <translation>Colour of the background</translation>
    </message>
    <message>
        <source>Redessiner tout le graphique pendant que la souris le tourne, le déplace ou le zoome</source>
        <translation>Redraw the whole chart while the mouse turns, moves or zooms it</translation>
    </message>
    <message>
        <source>Afficher les axes</source>
        <translation>Show the axes</translation>
    </message>
    <message>
        <source>Remettre le graphique au milieu de la fenêtre</source>
        <translation>Put the chart back in the middle of the window</translation>
    </message>
    <message>
        <source>Ce que fait la souris quand on la fait glisser sur le graphique</source>
        <translation>What the mouse does when it is dragged over the chart</translation>
    </message>
    <message>
        <source>Mode de la souris : aucun, glisser sur le graphique ne fait rien</source>
        <translation>Mouse mode: none, dragging over the chart does nothing</translation>
    </message>
    <message>
        <source>Mode de la souris : tourner le graphique</source>
        <translation>Mouse mode: turn the chart</translation>
    </message>
    <message>
        <source>Mode de la souris : déplacer le graphique</source>
        <translation>Mouse mode: move the chart</translation>
    </message>
    <message>
        <source>Mode de la souris : zoomer, en largeur et en hauteur</source>
        <translation>Mouse mode: zoom, across and up</translation>
    </message>
    <message>
        <source>Vue du sud-ouest : theta 135°, phi 300°</source>
        <translation>View from the south-west: theta 135°, phi 300°</translation>
    </message>
    <message>
        <source>Vue du nord-ouest : theta 225°, phi 300°</source>
        <translation>View from the north-west: theta 225°, phi 300°</translation>
    </message>
    <message>
        <source>Vue du sud-est : theta 45°, phi 300°</source>
        <translation>View from the south-east: theta 45°, phi 300°</translation>
    </message>
    <message>
        <source>Vue du nord-est : theta 315°, phi 300°</source>
        <translation>View from the north-east: theta 315°, phi 300°</translation>
    </message>
    <message>
        <source>Ouvrir l&apos;image du graphique dans une fenêtre, pour l&apos;enregistrer, la copier ou l&apos;exporter</source>
        <translation>Open the chart&apos;s picture in a window, to save, copy or export it</translation>
    </message>
    <message>
        <source>Couleur : %1</source>
        <translation>Colour: %1</translation>
    </message>
    <message>
        <source>Copier la commande</source>
        <translation>Copy the command</translation>
    </message>
    <message>
        <source>Automatique</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>Une échelle logarithmique ne montre que des valeurs au-dessus de zéro (%1 : %2)</source>
        <translation>A logarithmic scale shows only values above zero (%1: %2)</translation>
    </message>
    <message>
        <source>Profil de la période</source>
        <translation>Period profile</translation>
    </message>
    <message>
        <source>Profil du groupe</source>
        <translation>Group profile</translation>
    </message>
    <message>
        <source>Profil du bloc</source>
        <translation>Block profile</translation>
    </message>
</context>
<context>
    <name>TFormprinc</name>
    <message>
        <source>GRAPH3D</source>
        <translation>GRAPH3D</translation>
    </message>
    <message>
        <source>Dans ce module, la propriété representé est la temperature 
d&apos;ébullition de chaque élement.</source>
        <translation>In this module, the property shown is the boiling point 
of each element.</translation>
    </message>
    <message>
        <source>Ce que montre le graphique</source>
        <translation>What the chart shows</translation>
    </message>
    <message>
        <source>Fenêtre de lancement de Graphique3D</source>
        <translation>Graphique3D&apos;s launcher window</translation>
    </message>
    <message>
        <source>Ouvrir le graphique en 3D des éléments</source>
        <translation>Open the 3D chart of the elements</translation>
    </message>
</context>
<context>
    <name>TPropertyMenu</name>
    <message>
        <source>Lecture des données…</source>
        <translation>Reading the data…</translation>
    </message>
    <message>
        <source>Propriété</source>
        <translation>Property</translation>
    </message>
    <message>
        <source>Graphique3D : temperature d&apos;ébullition</source>
        <translation>Graphique3D: boiling point</translation>
    </message>
    <message>
        <source>Graphique3D : %1</source>
        <translation>Graphique3D: %1</translation>
    </message>
    <message>
        <source>Ouvrir un tableau de valeurs</source>
        <translation>Open a table of values</translation>
    </message>
    <message>
        <source>Tableaux de valeurs (*.csv *.tsv *.txt)</source>
        <translation>Tables of values (*.csv *.tsv *.txt)</translation>
    </message>
    <message>
        <source>Tous les fichiers (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>Couleur selon…</source>
        <translation>Colour by…</translation>
    </message>
    <message>
        <source>Ouvrir un tableau de valeurs…</source>
        <translation>Open a table of values…</translation>
    </message>
</context>
<context>
    <name>TRangeDialog</name>
    <message>
        <source>Échelle fixe</source>
        <translation>Fixed range</translation>
    </message>
    <message>
        <source>De%1 :</source>
        <translation>From%1:</translation>
    </message>
    <message>
        <source>à%1 :</source>
        <translation>to%1:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sans échelle fixe</source>
        <translation>No fixed range</translation>
    </message>
    <message>
        <source>Écrivez deux nombres, par exemple 0 et 6 000 ou 0,5 et 4.</source>
        <translation>Write two numbers, for example 0 and 6,000 or 0.5 and 4.</translation>
    </message>
    <message>
        <source>La première valeur doit être plus petite que la seconde.</source>
        <translation>The first value must be smaller than the second.</translation>
    </message>
</context>
<context>
    <name>TSavePictureDialog</name>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>il n&apos;y a plus de place sur le disque.</source>
        <translation>there is no room left on the disk.</translation>
    </message>
    <message>
        <source>le quota d&apos;espace disque est dépassé.</source>
        <translation>the disk quota is exceeded.</translation>
    </message>
    <message>
        <source>le disque est en lecture seule.</source>
        <translation>the disk is read-only.</translation>
    </message>
    <message>
        <source>vous n&apos;avez pas le droit d&apos;écrire à cet endroit.</source>
        <translation>you are not allowed to write there.</translation>
    </message>
    <message>
        <source>le fichier dépasse la taille permise.</source>
        <translation>the file is larger than allowed.</translation>
    </message>
    <message>
        <source>il n&apos;y a pas assez de mémoire.</source>
        <translation>there is not enough memory.</translation>
    </message>
    <message>
        <source>le dossier n&apos;existe pas.</source>
        <translation>the folder does not exist.</translation>
    </message>
    <message>
        <source>un élément du chemin n&apos;est pas un dossier.</source>
        <translation>a part of the path is not a folder.</translation>
    </message>
    <message>
        <source>ce nom est celui d&apos;un dossier.</source>
        <translation>that name is a folder&apos;s.</translation>
    </message>
    <message>
        <source>erreur du système n° %1 (%2).</source>
        <translation>system error %1 (%2).</translation>
    </message>
    <message>
        <source>Impossible d&apos;enregistrer « %1 » : %2</source>
        <translation>Cannot save “%1”: %2</translation>
    </message>
</context>
<context>
    <name>TTableFault</name>
    <message>
        <source>« %1 » : %2</source>
        <translation>“%1”: %2</translation>
    </message>
    <message>
        <source>« %1 », ligne %2, colonne %3 : %4</source>
        <translation>“%1”, line %2, column %3: %4</translation>
    </message>
    <message>
        <source>« %1 », ligne %2 : %3</source>
        <translation>“%1”, line %2: %3</translation>
    </message>
    <message>
        <source>texte en UTF-16 ; un tableau se lit en UTF-8</source>
        <translation>UTF-16 text; a table is read as UTF-8</translation>
    </message>
    <message>
        <source>ce texte n&apos;est pas en UTF-8</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>ni ligne d&apos;en-tête, ni ligne de valeurs</source>
        <translation>no header row, and no row of values</translation>
    </message>
    <message>
        <source>pas de ligne d&apos;en-tête : « %1 » est un nombre là où le nom d&apos;une colonne est attendu</source>
        <translation>no header row: “%1” is a number where a column&apos;s name is expected</translation>
    </message>
    <message>
        <source>l&apos;en-tête ne nomme aucune colonne de valeurs après la première (champs séparés par une virgule, une tabulation ou un point-virgule)</source>
        <translation>the header names no column of values after the first (fields are separated by a comma, a tab or a semicolon)</translation>
    </message>
    <message>
        <source>une colonne sans nom</source>
        <translation>a column without a name</translation>
    </message>
    <message>
        <source>une deuxième colonne nommée « %1 », comme la colonne %2</source>
        <translation>a second column named “%1”, as column %2 is</translation>
    </message>
    <message>
        <source>« %1 » est le nom d&apos;une propriété des données</source>
        <translation>“%1” is the name of a property of the data set</translation>
    </message>
    <message>
        <source>plus de %1 colonnes de valeurs</source>
        <translation>more than %1 columns of values</translation>
    </message>
    <message>
        <source>un champ de plus de %1 caractères</source>
        <translation>a field longer than %1 characters</translation>
    </message>
    <message>
        <source>un guillemet qui n&apos;est pas fermé</source>
        <translation>a quote that is not closed</translation>
    </message>
    <message>
        <source>un guillemet dans un champ qui n&apos;est pas entre guillemets</source>
        <translation>a quote within a field that is not quoted</translation>
    </message>
    <message>
        <source>%1 champs alors que l&apos;en-tête en a %2</source>
        <translation>%1 fields where the header has %2</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est ni le symbole ni le numéro atomique d&apos;un élément de H à Lr</source>
        <translation>“%1” is neither the symbol nor the atomic number of an element from H to Lr</translation>
    </message>
    <message>
        <source>%1 a déjà une ligne, la ligne %2</source>
        <translation>%1 already has a row, line %2</translation>
    </message>
    <message>
        <source>« %1 » n&apos;est pas un nombre</source>
        <translation>“%1” is not a number</translation>
    </message>
</context>
<context>
    <name>TeachingTexts</name>
    <message numerus="yes">
        <source>%n solide</source>
        <translation>
            <numerusform>%n solid</numerusform>
            <numerusform>%n solid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n solides</source>
        <translation>
            <numerusform>%n solid</numerusform>
            <numerusform>%n solid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n liquide</source>
        <translation>
            <numerusform>%n liquid</numerusform>
            <numerusform>%n liquid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n liquides</source>
        <translation>
            <numerusform>%n liquid</numerusform>
            <numerusform>%n liquid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n gazeux</source>
        <translation>
            <numerusform>%n gaseous</numerusform>
            <numerusform>%n gaseous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n d&apos;état inconnu</source>
        <translation>
            <numerusform>%n of unknown state</numerusform>
            <numerusform>%n of unknown state</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 et %2 autres</source>
        <translation>%1 and %2 others</translation>
    </message>
    <message>
        <source> ; ajoutés : %1</source>
        <translation>; added: %1</translation>
    </message>
    <message>
        <source> ; retirés : %1</source>
        <translation>; removed: %1</translation>
    </message>
</context>
<context>
    <name>TfrmCopy</name>
    <message>
        <source>SAVE AS BITMAP</source>
        <translation>SAVE AS BITMAP</translation>
    </message>
    <message>
        <source>Image copiée du graphique</source>
        <translation>Picture copied from the chart</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Copie de l&apos;image du graphique, à enregistrer, copier ou exporter</source>
        <translation>Copy of the chart&apos;s picture, to save, copy or export</translation>
    </message>
    <message>
        <source>Enregistrer l&apos;image au format BMP</source>
        <translation>Save the picture as a BMP file</translation>
    </message>
    <message>
        <source>Image copiée, défilement</source>
        <translation>Copied picture, scrolling</translation>
    </message>
    <message>
        <source>Exporter l&apos;image</source>
        <translation>Export the picture</translation>
    </message>
    <message>
        <source>Format inconnu : choisissez un nom en %1.</source>
        <translation>Unknown format: choose a name ending in %1.</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source> ou </source>
        <translation> or </translation>
    </message>
    <message>
        <source>L&apos;image est vide.</source>
        <translation>The picture is empty.</translation>
    </message>
    <message>
        <source>Cette image n&apos;a pas de graphique à redessiner.</source>
        <translation>This picture has no chart to draw again.</translation>
    </message>
</context>
<context>
    <name>TfrmProfile</name>
    <message>
        <source>Profil</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Copier</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Exporter...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>Profil de la %1</source>
        <translation>Profile of %1</translation>
    </message>
    <message>
        <source>Profil du %1</source>
        <translation>Profile of %1</translation>
    </message>
    <message>
        <source>Profil : %1</source>
        <translation>Profile: %1</translation>
    </message>
</context>
<context>
    <name>TfrmState</name>
    <message>
        <source>État à une température</source>
        <translation>State at a temperature</translation>
    </message>
    <message>
        <source>État de la matière</source>
        <translation>State of matter</translation>
    </message>
    <message>
        <source>0 K</source>
        <translation>0 K</translation>
    </message>
    <message>
        <source>Température</source>
        <translation>Temperature</translation>
    </message>
    <message>
        <source>6 000 K</source>
        <translation>6,000 K</translation>
    </message>
    <message>
        <source>Température :</source>
        <translation>Temperature:</translation>
    </message>
    <message>
        <source>Éléments connus</source>
        <translation>Elements known</translation>
    </message>
    <message>
        <source>Antiquité</source>
        <translation>Antiquity</translation>
    </message>
    <message>
        <source>Année</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>1961</source>
        <translation>1961</translation>
    </message>
    <message>
        <source>de l&apos;Antiquité à %1</source>
        <translation>from antiquity to %1</translation>
    </message>
    <message>
        <source>%1 : %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>de %1 à %2</source>
        <translation>from %1 to %2</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>graphique3d: langue inconnue « %1 » (langues : %2)</source>
        <translation>graphique3d: unknown language “%1” (languages: %2)</translation>
    </message>
    <message>
        <source>graphique3d: G3D_LANG=%1 n&apos;est pas une langue connue (langues : %2), elle est laissée de côté</source>
        <translation>graphique3d: G3D_LANG=%1 is not a known language (languages: %2), it is left aside</translation>
    </message>
    <message>
        <source>graphique3d: aucun affichage disponible (ni DISPLAY, ni WAYLAND_DISPLAY, ni QT_QPA_PLATFORM)</source>
        <translation>graphique3d: no display available (neither DISPLAY, WAYLAND_DISPLAY nor QT_QPA_PLATFORM)</translation>
    </message>
</context>
</TS>
